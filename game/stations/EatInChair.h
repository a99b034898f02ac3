#pragma once
// A chair of an eat-in table: a storage that receives the food served to its customer and a
// simulation storage entity, so customers and staff move food onto it through carrier requests.
// Clean -> HasCustomer (a customer sits) -> Dirty (the customer left) -> Clean (the table is wiped).
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/task/Routines.h"
#include "game/simulation/Customer_EatIn.h"
#include "game/simulation/ItemFlowComponents.h"
#include "game/stations/ChairState.h"
#include "game/stations/ItemType.h"
#include "game/stations/NeedBubble_Multiple.h"
#include "game/stations/Storage.h"

class Carrier;

namespace EatInSystem {

// The table includes its chairs, so the chair only names it.
class EatInTable;

class EatInChair : public Storage {
public:
    engine::Ref<engine::SceneObject> chairModel;  // the visible chair, turned when dirty
    engine::Quat chairOrigionRotation = engine::Quat::Identity();
    engine::Ref<engine::SceneObject> moveToTrans;   // where a customer walks to
    engine::Ref<engine::SceneObject> sitDownTrans;  // where it sits
    engine::Ref<Customer_EatIn> curCustomer;
    engine::Ref<EatInTable> table;
    int trashCount = 0;  // copied from the table
    engine::Ref<NeedBubble_Multiple> needBubble;
    ChairState chairState = ChairState::Clean;
    // Items of each type served onto the chair; shared with the chair's entity, so the item-flow
    // systems keep it right for food handed over by carrier requests.
    std::shared_ptr<Project::GamePlay::Ecs::SlotCountMap> slotsDic = std::make_shared<Project::GamePlay::Ecs::SlotCountMap>();

    // Creates the chair's simulation storage entity.
    void Start() override;

    Customer_EatIn* CurCustomer() const { return curCustomer.Get(); }
    EatInTable* GetTable() const { return table.Get(); }
    int FoodNeedCount() const { return foodNeedCount_; }
    void SetFoodNeedCount(int count) { foodNeedCount_ = count; }
    NeedBubble_Multiple* NeedBubble() const { return needBubble.Get(); }

    ChairState GetChairState() const { return chairState; }
    // When the value differs: stores it, plays the chair effect and raises onChairStateChange.
    void SetChairState(ChairState state);
    // Listeners of state changes (the table); the id removes one.
    int AddOnChairStateChange(std::function<void(ChairState)> listener);
    void RemoveOnChairStateChange(int id);

    // Clean without event or effect; remembers the model's rotation, the table and its trash count.
    void Init(EatInTable& owner);
    void Store(engine::SceneObject* itemObj) override;
    engine::SceneObject* Withdraw() override;
    void Clear() override;
    void AddCustomer(Customer_EatIn& customer);
    void RemoveCustomer();
    // Clean; a seated customer is ended; the food on the chair is destroyed.
    void ResetChair();
    // True when the chair lacks the type (whatever the count) or holds fewer than the count.
    bool FoodIsNotEnough(const std::pair<ItemType, int>& need) const;
    // Moves one item of the need's type from the carrier onto the chair and refreshes the chair's or
    // the table's bubble; false when the carrier has none.
    bool StoreCarrierObject(const std::pair<ItemType, int>& need, Carrier& carrier);
    // Items of the type on the chair, read from its slots (items still flying count).
    int CountOf(ItemType type) const;

    static void Reflect(engine::Fields<EatInChair>& f);

private:
    void PlayChairEffect(ChairState state);

    int foodNeedCount_ = 0;
    int nextListenerId_ = 1;
    std::vector<std::pair<int, std::function<void(ChairState)>>> onChairStateChange_;
    engine::RoutineHandle pendingTurn_;
};

}  // namespace EatInSystem
