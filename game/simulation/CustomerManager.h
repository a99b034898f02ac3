#pragma once
// The level's customer and staff lookup service: which clean chair a waiting customer may take, which
// table staff should serve, clear of trash or wipe, which sink or food storage they should walk to, and
// which foods a customer may order. Every query reads the level's registry afresh and changes nothing.
// It also holds the customer templates and the spawn-hold switch.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflection.h"
#include "game/framework/MonoSingleton.h"
#include "game/progression/Area.h"
#include "game/stations/ItemType.h"

class AreaProp;
class ChefTable;
class SceneVariables;
class SingleItemStorage;
namespace EatInSystem {
class EatInChair;
class EatInTable;
class WashUpSink;
}  // namespace EatInSystem

class CustomerManager : public MonoSingleton<CustomerManager> {
public:
    engine::Ref<engine::SceneObject> takeOutWaitTrans;
    engine::Ref<engine::SceneObject> takeEnterTrans;
    engine::Ref<engine::SceneObject> takeOutDisableTrans;
    std::vector<ItemType> currentCustomerOrderFood;
    bool isPaused = false;
    int MaxCustomer = 2;
    // Template paths below "Prefabs/".
    std::string customer_EatInPref = "Customer/Customer_EatIn";
    std::string customer_FattyBoyPref = "Customer/Customer_FattyBoy";
    std::string takeOutCusomterPref = "Customer/Customer_TakeOut";
    bool needTakeOutCustomer = false;

    // On the first frame: the take-away customer from its template, parked at (0, -10, 0), when the
    // level has one and none exists yet.
    void Start() override;

    // True while spawning is held; also without a manager in the scene nothing is held.
    static bool IsPaused();
    void PauseSpawn(bool pause) { isPaused = pause; }
    // The level's registry, or null before one has woken.
    static ::SceneVariables* SceneVariables();

    // [SECTION] orders
    // Uniform over currentCustomerOrderFood; NULL_ when the list is empty.
    ItemType GetCustomerNeedType() const;
    const std::vector<ItemType>& GetCustomerNeedTypeList() const { return currentCustomerOrderFood; }
    // The area's own food list, shared (callers must not change it); empty for an unregistered area.
    static const std::vector<ItemType>& GetCustomerNeedTypeListByArea(Area area);

    // [SECTION] seats
    // The first Clean chair of the first active, clean table, areas in the given order (the first
    // area with a chair wins whatever the distance); writes the chair's area, 0 when none. No list
    // logs an error.
    static EatInSystem::EatInChair* GetAvailableCleanChair(const std::vector<Area>* areas, Area& area);

    // [SECTION] staff targets
    static EatInSystem::WashUpSink* GetAvaliableNearestSink(const engine::Transform& asker);
    // Nearest active sink of the list by its cleaner point; ties go to the earlier sink.
    static EatInSystem::WashUpSink* GetAvaliableNearestSink(const engine::Transform& asker,
                                                            const std::vector<EatInSystem::WashUpSink*>& sinks);
    // Active, dirty with an empty trash pile, and not claimed by a staff member.
    static bool CheckNeedClean(const EatInSystem::EatInTable& table);
    // Skips special-serve tables.
    static EatInSystem::EatInTable* GetNeedCleanDirtyTable(Area area);
    static EatInSystem::EatInTable* GetNeedCleanDirtyTable(const std::vector<EatInSystem::EatInTable*>& tables);
    // Skips special-serve tables.
    static EatInSystem::EatInTable* GetNeedTakeTrashNearestTable(const engine::Transform& asker, Area area);
    // None for a missing list.
    static EatInSystem::EatInTable* GetNeedTakeTrashNearestTable(const engine::Transform& asker,
                                                                 const std::vector<EatInSystem::EatInTable*>* tables);
    // Nearest by the table's cleaner point; ties go to the earlier table.
    static EatInSystem::EatInTable* GetNearestTable(const engine::Transform& asker,
                                                    const std::vector<EatInSystem::EatInTable*>& tables);
    // Active, clean, not claimed and with a seated customer waiting for food; special-serve tables
    // included.
    static EatInSystem::EatInTable* GetNeedServeTable(Area area);
    static EatInSystem::EatInTable* GetNeedServeTable(const std::vector<EatInSystem::EatInTable*>& tables);

    // The nearest unlocked plain kitchen of the area by its cleaner point; ties go to the earlier one.
    static ChefTable* GetNearestChefTable(const engine::Transform& asker, Area area);
    static ChefTable* GetNearestChefTable(const engine::Transform& asker, const std::vector<ChefTable*>& chefTables);

    // [SECTION] food storages of an area
    static bool HasCanGetFoodSingleItemStorage(Area area, ItemType type);
    static SingleItemStorage* GetNearestCanGetFoodSingleItemStorage(const engine::Transform& asker, Area area,
                                                                    ItemType type);
    static bool HasCanPutFoodSingleItemStorage(Area area, ItemType type);
    // One of the storages that may take the type, drawn at random; the asker's position plays no part.
    static SingleItemStorage* GetCanPutFoodSingleItemStorage(const engine::Transform& asker, Area area, ItemType type);

    static void Reflect(engine::Fields<CustomerManager>& f);

private:
    // The area's registry entry, or null when the level has no registry or the area is not in it.
    static const AreaProp* FindArea(Area area);
};
