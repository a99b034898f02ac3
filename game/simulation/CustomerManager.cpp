/*
 * Finds where a customer or staff member should go next: a clean chair, a table to serve, wipe or
 * clear of trash, a sink, a kitchen or a food storage. Area queries fetch the area's registry
 * entry through FindArea, then either return the first match in list order, draw one at random, or
 * gather the matches and hand them to Nearest. A null result can mean a missing area entry or no
 * suitable candidate, so callers have to check for it. Lookups reserve nothing: two askers can get
 * the same target until other code changes that target's state.
 */
#include "game/simulation/CustomerManager.h"

#include <limits>
#include <random>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "game/framework/SceneVariables.h"
#include "game/framework/Managers.h"
#include "game/progression/AreaProp.h"
#include "game/simulation/TakeOutCustomer.h"
#include "game/stations/ChefTable.h"
#include "game/stations/EatInChair.h"
#include "game/stations/EatInTable.h"
#include "game/stations/SingleItemStorage.h"
#include "game/stations/WashUpSink.h"

using EatInSystem::EatInChair;
using EatInSystem::EatInTable;
using EatInSystem::WashUpSink;

namespace {

// Both bounds of the distribution are inclusive, hence count - 1: a count of 3 draws 0, 1 or 2.
// The count must be at least 1, because 0 would give the invalid range 0 to -1; callers test for
// an empty list first.
int RandomIndex(int count) {
    auto& random = engine::Random::Engine();
    return std::uniform_int_distribution<int>(0, count - 1)(random);
}

// Falls back to the owner's own transform when no point is set, so a station without one can still
// be compared by distance.
const engine::Transform& PointOr(const engine::Ref<engine::SceneObject>& point, const engine::Component& owner) {
    return point ? point->GetTransform() : owner.Owner().GetTransform();
}

// Squared straight-line distance; the first strictly nearer candidate wins, so ties keep the earlier one.
template <class T, class GetPoint>
T* Nearest(const engine::Transform& asker, const std::vector<T*>& candidates, GetPoint getPoint) {
    // Stays null when there are no candidates, which is how the nearest-target queries report that
    // nothing was found.
    T* nearest = nullptr;
    // Starting at infinity lets the first candidate at a finite distance win.
    float best = std::numeric_limits<float>::infinity();
    const engine::Vec3 from = asker.Position();
    // Candidates are dereferenced unchecked, so every caller has to filter out null pointers
    // before passing the list.
    for (T* candidate : candidates) {
        // Squared lengths sort like real ones and save the square root: offsets (3, 0, 4) and (6,
        // 0, 0) give 25 and 36, the same order as 5 and 6.
        const float d = (getPoint(*candidate) - from).SqrLength();
        if (d < best) {
            best = d;
            nearest = candidate;
        }
    }
    return nearest;
}

// The serveAssistant claim is also tested by CheckNeedClean, so a claimed table is offered neither
// for serving nor for wiping.
bool NeedServe(const EatInTable& table) {
    return table.IsActive() && !table.IsDirty() && !table.serveAssistant && table.HasNeedServeChair();
}

// Shared by the yes/no query and the nearest query, so both judge a storage by the same rule. The
// count is tested as well, which rules out an empty storage.
bool CanGetFood(const SingleItemStorage& storage, ItemType type) {
    return storage.CanGet() && storage.itemType == type && storage.Count() > 0;
}

// Shared by the yes/no query and the random pick; a change here affects both alike.
bool CanPutFood(const SingleItemStorage& storage, ItemType type) {
    return storage.CanPut() && storage.itemType == type && !storage.IsFull() && storage.IsActive();
}

}  // namespace

bool CustomerManager::IsPaused() {
    const CustomerManager* manager = Instance();
    return manager && manager->isPaused;
}

::SceneVariables* CustomerManager::SceneVariables() { return ::SceneVariables::Instance(); }

// Folds a missing registry and an unregistered area into one null result, so callers need a single
// test.
const AreaProp* CustomerManager::FindArea(Area area) {
    const ::SceneVariables* registry = SceneVariables();
    if (!registry) return nullptr;
    const auto& areas = registry->AreaPropDic();
    auto it = areas.find(area);
    return it == areas.end() ? nullptr : it->second;
}

// [SECTION] orders

ItemType CustomerManager::GetCustomerNeedType() const {
    if (currentCustomerOrderFood.empty()) return ItemType::NULL_;
    // Each list entry has the same chance, so duplicates act as weights: a food listed twice among
    // three entries is drawn two times in three.
    return currentCustomerOrderFood[RandomIndex(static_cast<int>(currentCustomerOrderFood.size()))];
}

const std::vector<ItemType>& CustomerManager::GetCustomerNeedTypeListByArea(Area area) {
    // Static because a reference to it is returned; an ordinary local would be gone by the time
    // the caller reads it.
    static const std::vector<ItemType> none;
    const AreaProp* prop = FindArea(area);
    return prop ? prop->areaFoodType : none;
}

// [SECTION] seats

EatInChair* CustomerManager::GetAvailableCleanChair(const std::vector<Area>* areas, Area& area) {
    // Written before any return, so the caller never keeps a stale area. Test the returned chair,
    // not this value, to learn whether the search succeeded.
    area = static_cast<Area>(0);
    // Only a null list is logged; an empty one falls through the loop and returns null silently.
    if (!areas) {
        engine::Log::Error("获取的顾客有效吃饭区域为空!");
        return nullptr;
    }
    for (Area candidate : *areas) {
        const AreaProp* prop = FindArea(candidate);
        // An unregistered area is skipped and the search goes on with the next one.
        if (!prop) continue;
        for (const EatInTable* table : prop->eatInTables) {
            if (!table || !table->IsActive() || table->IsDirty()) continue;
            // A clean table may have no free clean chair; the search then moves on to the next
            // table.
            if (EatInChair* chair = table->GetCleanChair()) {
                area = candidate;
                return chair;
            }
        }
    }
    return nullptr;
}

// [SECTION] staff targets

WashUpSink* CustomerManager::GetAvaliableNearestSink(const engine::Transform& asker) {
    const ::SceneVariables* registry = SceneVariables();
    return registry ? GetAvaliableNearestSink(asker, registry->WashUpSinks()) : nullptr;
}

WashUpSink* CustomerManager::GetAvaliableNearestSink(const engine::Transform& asker, const std::vector<WashUpSink*>& sinks) {
    std::vector<WashUpSink*> active;
    for (WashUpSink* sink : sinks)
        if (sink && sink->IsActive()) active.push_back(sink);
    return Nearest(asker, active, [](const WashUpSink& s) { return PointOr(s.cleanerPoint, s).Position(); });
}

bool CustomerManager::CheckNeedClean(const EatInTable& table) {
    return table.IsActive() && table.NeedClean() && !table.serveAssistant;
}

// Returns the first match in the area's list order, not the nearest table.
EatInTable* CustomerManager::GetNeedCleanDirtyTable(Area area) {
    const AreaProp* prop = FindArea(area);
    if (!prop) return nullptr;
    for (EatInTable* table : prop->eatInTables)
        if (table && CheckNeedClean(*table) && !table->isSpecialServeTable) return table;
    return nullptr;
}

// Unlike the area overload, this one keeps special-serve tables: the caller's list decides which
// tables count.
EatInTable* CustomerManager::GetNeedCleanDirtyTable(const std::vector<EatInTable*>& tables) {
    for (EatInTable* table : tables)
        if (table && CheckNeedClean(*table)) return table;
    return nullptr;
}

EatInTable* CustomerManager::GetNeedTakeTrashNearestTable(const engine::Transform& asker, Area area) {
    const AreaProp* prop = FindArea(area);
    if (!prop) return nullptr;
    std::vector<EatInTable*> withTrash;
    for (EatInTable* table : prop->eatInTables)
        if (table && table->CheckCleanerNeedTakeTrash() && !table->isSpecialServeTable) withTrash.push_back(table);
    return GetNearestTable(asker, withTrash);
}

// Special-serve tables stay eligible here, in contrast to the area overload.
EatInTable* CustomerManager::GetNeedTakeTrashNearestTable(const engine::Transform& asker,
                                                          const std::vector<EatInTable*>* tables) {
    if (!tables) return nullptr;
    std::vector<EatInTable*> withTrash;
    for (EatInTable* table : *tables)
        if (table && table->CheckCleanerNeedTakeTrash()) withTrash.push_back(table);
    return GetNearestTable(asker, withTrash);
}

EatInTable* CustomerManager::GetNearestTable(const engine::Transform& asker, const std::vector<EatInTable*>& tables) {
    // Nulls are dropped again because this method can also be called directly with an unfiltered
    // list.
    std::vector<EatInTable*> present;
    for (EatInTable* table : tables)
        if (table) present.push_back(table);
    return Nearest(asker, present, [](const EatInTable& t) { return PointOr(t.cleanerTrans, t).Position(); });
}

EatInTable* CustomerManager::GetNeedServeTable(Area area) {
    const AreaProp* prop = FindArea(area);
    return prop ? GetNeedServeTable(prop->eatInTables) : nullptr;
}

EatInTable* CustomerManager::GetNeedServeTable(const std::vector<EatInTable*>& tables) {
    for (EatInTable* table : tables)
        if (table && NeedServe(*table)) return table;
    return nullptr;
}

// [SECTION] food storages of an area

bool CustomerManager::HasCanGetFoodSingleItemStorage(Area area, ItemType type) {
    const AreaProp* prop = FindArea(area);
    if (!prop) return false;
    for (const SingleItemStorage* storage : prop->singleItemStorages)
        if (storage && CanGetFood(*storage, type)) return true;
    return false;
}

void CustomerManager::Start() {
    // The instance test prevents a second take-away customer when one is already present.
    if (!needTakeOutCustomer || TakeOutCustomer::Instance()) return;
    engine::SceneObject& customer = Managers::Resource().Create(takeOutCusomterPref);
    customer.GetTransform().SetPosition(TakeOutCustomer::ParkPosition);
    customer.GetTransform().SetRotation(engine::Quat::Identity());
}

ChefTable* CustomerManager::GetNearestChefTable(const engine::Transform& asker, Area area) {
    const AreaProp* prop = FindArea(area);
    if (!prop) return nullptr;
    // Kitchens are collected from the area's object on each call, whereas tables and storages come
    // from lists held in the area entry.
    return GetNearestChefTable(asker, prop->Owner().GetComponentsInChildren<ChefTable>(true));
}

ChefTable* CustomerManager::GetNearestChefTable(const engine::Transform& asker, const std::vector<ChefTable*>& chefTables) {
    std::vector<ChefTable*> unlocked;
    for (ChefTable* kitchen : chefTables)
        if (kitchen && kitchen->IsUnlocked()) unlocked.push_back(kitchen);
    return Nearest(asker, unlocked, [](ChefTable& kitchen) { return kitchen.CleanerPoint().Position(); });
}

SingleItemStorage* CustomerManager::GetNearestCanGetFoodSingleItemStorage(const engine::Transform& asker, Area area,
                                                                          ItemType type) {
    const AreaProp* prop = FindArea(area);
    if (!prop) return nullptr;
    std::vector<SingleItemStorage*> found;
    for (SingleItemStorage* storage : prop->singleItemStorages)
        if (storage && CanGetFood(*storage, type)) found.push_back(storage);
    return Nearest(asker, found, [](SingleItemStorage& s) {
        // The assist point is optional; without one the storage's own position is measured.
        const engine::Transform* point = s.GetAssistPoint();
        return (point ? *point : s.Owner().GetTransform()).Position();
    });
}

bool CustomerManager::HasCanPutFoodSingleItemStorage(Area area, ItemType type) {
    const AreaProp* prop = FindArea(area);
    if (!prop) return false;
    for (const SingleItemStorage* storage : prop->singleItemStorages)
        if (storage && CanPutFood(*storage, type)) return true;
    return false;
}

SingleItemStorage* CustomerManager::GetCanPutFoodSingleItemStorage(const engine::Transform& /*asker*/, Area area,
                                                                   ItemType type) {
    const AreaProp* prop = FindArea(area);
    if (!prop) return nullptr;
    std::vector<SingleItemStorage*> found;
    for (SingleItemStorage* storage : prop->singleItemStorages)
        if (storage && CanPutFood(*storage, type)) found.push_back(storage);
    // Must come before the draw, since RandomIndex cannot take a count of 0.
    if (found.empty()) return nullptr;
    return found[RandomIndex(static_cast<int>(found.size()))];
}

// The quoted names are plain text that repeats the members' spelling, takeOutCusomterPref
// included. Renaming a member does not change its string.
void CustomerManager::Reflect(engine::Fields<CustomerManager>& f) {
    f.Field("takeOutWaitTrans", &CustomerManager::takeOutWaitTrans)
        .Field("takeEnterTrans", &CustomerManager::takeEnterTrans)
        .Field("takeOutDisableTrans", &CustomerManager::takeOutDisableTrans)
        .Field("currentCustomerOrderFood", &CustomerManager::currentCustomerOrderFood)
        .Field("isPaused", &CustomerManager::isPaused)
        .Field("MaxCustomer", &CustomerManager::MaxCustomer)
        .Field("customer_EatInPref", &CustomerManager::customer_EatInPref)
        .Field("customer_FattyBoyPref", &CustomerManager::customer_FattyBoyPref)
        .Field("takeOutCusomterPref", &CustomerManager::takeOutCusomterPref)
        .Field("needTakeOutCustomer", &CustomerManager::needTakeOutCustomer);
}
