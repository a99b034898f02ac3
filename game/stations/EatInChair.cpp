/*
 * Piles served food on a chair and books each item twice: as a slot, and as a count per type
 * shared with the chair's simulation entity. Sitting down, leaving and resetting all pass through
 * SetChairState, which turns the model and then tells the listeners. Food from a carrier goes
 * through StoreCarrierObject, which stores it first and then refreshes whichever bubble shows the
 * customer's needs.
 */
#include "game/stations/EatInChair.h"

#include <memory>

#include "engine/tween/Tween.h"
#include "game/framework/VantoUtility.h"
#include "game/simulation/Components.h"
#include "game/simulation/CustomerHelper.h"
#include "game/simulation/Customer_EatIn.h"
#include "game/simulation/EcsComponentHelper.h"
#include "game/simulation/FoodWorld.h"
#include "game/stations/Carrier.h"
#include "game/stations/EatInTable.h"
#include "game/stations/Item.h"
#include "game/stations/NeedBubble_Multiple.h"
#include "game/stations/StorageItemMoveHandle.h"

namespace EatInSystem {

namespace {

// An entry is erased when it reaches zero, so 2 becomes 1 and 1 disappears. A type without an
// entry is left alone.
void LowerCount(std::map<ItemType, int>& counts, ItemType type) {
    auto it = counts.find(type);
    if (it != counts.end() && --it->second <= 0) counts.erase(it);
}

}  // namespace

// [SECTION] lifecycle

void EatInChair::Start() {
    Storage::Start();
    using Storages = Project::Helper::EcsComponentHelper::StorageHelper;
    // The entity receives the same map the chair holds. Later changes must edit that map in place,
    // since giving slotsDic a new map would part the chair from its entity.
    Storages::AddSlotsDicComponent(Storages::CreateStorage(*this), slotsDic);
    SetEntity(Project::Helper::EcsEntityHelper::GetEntity(Owner()));
}

// [SECTION] state

void EatInChair::SetChairState(ChairState state) {
    // Setting the same state again does nothing, so a repeated Dirty neither restarts the delayed
    // turn nor calls the listeners.
    if (chairState == state) return;
    chairState = state;
    PlayChairEffect(state);
    // The loop runs over a copy, so a listener may add or remove listeners while it is being
    // called. One removed during the round is still called in that round.
    auto listeners = onChairStateChange_;
    for (auto& [id, listener] : listeners)
        if (listener) listener(state);
}

int EatInChair::AddOnChairStateChange(std::function<void(ChairState)> listener) {
    const int id = nextListenerId_++;
    onChairStateChange_.emplace_back(id, std::move(listener));
    return id;
}

void EatInChair::RemoveOnChairStateChange(int id) {
    std::erase_if(onChairStateChange_, [id](const auto& entry) { return entry.first == id; });
}

void EatInChair::PlayChairEffect(ChairState state) {
    // A pending turn of an earlier Dirty must not tilt a chair that has been cleaned since.
    pendingTurn_.Stop();
    engine::SceneObject* model = chairModel.Get();
    if (!model) return;
    // HasCustomer matches neither branch: it cancels a pending turn and leaves the model at its
    // current angle.
    if (state == ChairState::Clean) {
        engine::Tween::LocalRotate(model->GetTransform(), engine::Vec3{0, 0, 0}, 0.3f).SetTarget(*model);
    } else if (state == ChairState::Dirty) {
        // The turn happens half a second later, when the model may be gone, so the routine holds a
        // handle and looks it up again.
        engine::Ref<engine::SceneObject> turned(model);
        pendingTurn_ = engine::StartRoutine(*this, VantoUtility::DelayCall(0.5f, [turned] {
                                                if (engine::SceneObject* m = turned.Get())
                                                    engine::Tween::LocalRotate(m->GetTransform(), engine::Vec3{0, 30, 0}, 0.3f)
                                                        .SetTarget(*m);
                                            }));
    }
}

// [SECTION] operations

void EatInChair::Init(EatInTable& owner) {
    chairState = ChairState::Clean;
    if (engine::SceneObject* model = chairModel.Get()) chairOrigionRotation = model->GetTransform().Rotation();
    table.Reset(&owner);
    trashCount = owner.chairTrashCount;
}

void EatInChair::Store(engine::SceneObject* itemObj) {
    if (!itemObj) return;
    Item* item = itemObj->TryGetComponent<Item>();
    // Read before the new slot is added, so the height cannot include the item being stored.
    const float height = StackHeight();
    auto slot = std::make_shared<Slot>();
    slot->coord = {0, static_cast<int>(slots.size()), 0};
    slot->initialLocalPos = {0, height, 0};
    slot->adjustedLocalPos = {0, height, 0};
    slot->item.Reset(item);
    // Slot and count are booked before the flight starts, so FoodIsNotEnough already counts food
    // in the air and does not ask for it twice.
    slots.push_back(slot);
    if (item) ++(*slotsDic)[item->itemType];

    engine::Transform& base = BasePoint();
    engine::Ref<engine::SceneObject> baseObject(&base.Owner());
    engine::Ref<engine::SceneObject> landing(itemObj);
    // A weak pointer lets the landing step notice that the slot was dropped. A shared one would
    // keep a cleared slot alive and the check below would pass.
    std::weak_ptr<Slot> placed = slot;
    StorageItemMoveHandle::FlyToTransform(*itemObj, base, {0, height, 0}, 0.4f, 1.f, [baseObject, landing, placed] {
        auto s = placed.lock();
        engine::SceneObject* o = landing.Get();
        engine::SceneObject* b = baseObject.Get();
        // A cleared chair dropped the slot and destroyed the item with it.
        if (!s || !o || !b) return;
        o->SetParent(b, true);
        o->GetTransform().SetLocalPosition(s->initialLocalPos);
        o->GetTransform().SetLocalRotation(engine::Quat::Identity());
        s->isStill = false;
    });
}

engine::SceneObject* EatInChair::Withdraw() {
    if (slots.empty()) return nullptr;
    // Takes the newest item first. The local copy keeps the slot alive after pop_back removes it
    // from the list.
    std::shared_ptr<Slot> top = slots.back();
    slots.pop_back();
    Item* item = top->item.Get();
    // The empty slot is already gone by now, so null here does not mean the chair is empty: the
    // next call reaches the slot below.
    if (!item) return nullptr;
    LowerCount(*slotsDic, item->itemType);
    return &item->Owner();
}

void EatInChair::Clear() {
    Storage::Clear();
    // Emptied in place, because the simulation entity shares this map.
    slotsDic->clear();
}

void EatInChair::AddCustomer(Customer_EatIn& customer) {
    // Listeners run inside this call, before curCustomer is set, so a listener that reads
    // CurCustomer() still gets the earlier value.
    SetChairState(ChairState::HasCustomer);
    curCustomer.Reset(&customer);
}

void EatInChair::RemoveCustomer() {
    // Here too the listeners run first and can still reach the customer who is leaving.
    SetChairState(ChairState::Dirty);
    curCustomer.Reset();
}

void EatInChair::ResetChair() {
    SetChairState(ChairState::Clean);
    // The customer is disabled while the chair still refers to it; the reference is dropped
    // afterwards.
    if (Customer_EatIn* customer = curCustomer.Get())
        Project::Helper::EcsComponentHelper::CustomerHelper::DisableCustomer(customer->EntityId(), customer);
    curCustomer.Reset();
    Clear();
}

bool EatInChair::FoodIsNotEnough(const std::pair<ItemType, int>& need) const {
    // A type the chair lacks is always wanted, even by an entry of count 0.
    const int held = CountOf(need.first);
    // For a need of 2, holding 1 gives true and holding 2 gives false.
    return held == 0 || held < need.second;
}

bool EatInChair::StoreCarrierObject(const std::pair<ItemType, int>& need, Carrier& carrier) {
    engine::SceneObject* itemObj = carrier.Withdraw(need.first);
    if (!itemObj) return false;
    // Stored before either bubble is refreshed, because both updates read CountOf and have to
    // include this item.
    Store(itemObj);
    Customer_EatIn* customer = curCustomer.Get();
    const int entity = customer ? customer->EntityId() : -1;
    engine::ecs::World& world = Project::GamePlay::FoodWorld::Instance().EcsWorld();
    const bool withPartners =
        entity >= 0 && world.IsAlive(entity) && world.Has<Project::GamePlay::Ecs::WaitOtherCustomer>(entity);
    // A customer with the WaitOtherCustomer component shares the table's bubble, so the whole
    // table's needs are summed again. Otherwise the chair's own bubble gets the number now held,
    // not the number still missing.
    if (withPartners) {
        if (EatInTable* owner = table.Get()) owner->UpdateTotalFoodNeeds();
    } else if (NeedBubble_Multiple* bubble = needBubble.Get()) {
        bubble->UpdateData(need.first, CountOf(need.first));
    }
    return true;
}

int EatInChair::CountOf(ItemType type) const {
    int count = 0;
    for (const auto& slot : slots)
        if (const Item* item = slot->item.Get(); item && item->itemType == type) ++count;
    return count;
}


// [SECTION] registration

void EatInChair::Reflect(engine::Fields<EatInChair>& f) {
    ReflectStorage(f);
    f.Field("chairModel", &EatInChair::chairModel)
        .Field("moveToTrans", &EatInChair::moveToTrans)
        .Field("sitDownTrans", &EatInChair::sitDownTrans)
        .Field("trashCount", &EatInChair::trashCount)
        .Field("needBubble", &EatInChair::needBubble);
}

}  // namespace EatInSystem
