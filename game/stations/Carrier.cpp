/*
 * Turns stack operations into component records on the carrier's simulation entity, except for one
 * kind of removal done on the spot. Store, Clear, the recycle and the transfer first pass through
 * RequestEntity and post nothing when it gives -1. The typed withdrawal bypasses the entity:
 * TakeTopmostOfType edits the slots and the shared counts directly and tells the count listeners.
 */
#include "game/stations/Carrier.h"

#include "engine/log/Log.h"
#include "game/simulation/FoodWorld.h"
#include "game/simulation/ItemFlowComponents.h"
#include "game/simulation/TagComponents.h"
#include "game/stations/Item.h"

namespace {

engine::ecs::World& World() { return Project::GamePlay::FoodWorld::Instance().EcsWorld(); }

}  // namespace

void Carrier::Store(engine::SceneObject* itemObj) {
    if (!itemObj) return;
    const int e = RequestEntity("Store");
    if (e < 0) return;
    // GetOrAdd keeps a record that is still waiting, so several stores made before it is served
    // join the same request.
    World().GetOrAdd<Project::GamePlay::Ecs::ItemRecive>(e).Recive(itemObj);
}

engine::SceneObject* Carrier::Withdraw() {
    engine::Log::Error("Carrier Withdraw Func is EMPTY!");
    return nullptr;
}

void Carrier::Clear() {
    const int e = RequestEntity("Clear");
    if (e < 0) return;
    World().GetOrAdd<Project::GamePlay::Ecs::ClearStorage>(e);
}

engine::SceneObject* Carrier::Withdraw(ItemType itemType) {
    Item* item = TakeTopmostOfType(itemType);
    return item ? &item->Owner() : nullptr;
}

// Posting again before the request is served leaves one ItemGive: the newest transform wins, while
// the callbacks are chained. Two posts with callbacks A and then B fly one item, and its landing
// runs A, then B.
void Carrier::RecycleWithdrawToTransform(engine::Transform& transform, std::function<void()> onItemRecycle) {
    const int e = RequestEntity("RecycleWithdrawToTransform");
    if (e < 0) return;
    engine::ecs::World& world = World();
    world.GetOrAdd<Project::GamePlay::Ecs::ItemGive>(e);
    auto& recycle = world.GetOrAdd<Project::GamePlay::Ecs::ItemRecycle>(e);
    recycle.recyclePoint.Reset(&transform);
    if (onItemRecycle) {
        if (!recycle.onItemRecycle) {
            recycle.onItemRecycle = std::move(onItemRecycle);
        } else {
            recycle.onItemRecycle = [first = std::move(recycle.onItemRecycle), next = std::move(onItemRecycle)] {
                first();
                next();
            };
        }
    }
}

void Carrier::WithdrawObjToOtherStorage(Storage& storage) { PostTransferTo(storage); }

void Carrier::InvokeOnCountChanged(int valueChanged) {
    // Listeners run from a copy, so one may add or remove listeners while being called; a listener
    // removed during the pass can still be called in that pass.
    auto listeners = onCountChange_;
    for (auto& [id, listener] : listeners) listener(valueChanged);
}

int Carrier::AddOnCountChange(std::function<void(int)> listener) {
    onCountChange_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

void Carrier::RemoveOnCountChange(int id) {
    std::erase_if(onCountChange_, [id](const auto& entry) { return entry.first == id; });
}

int Carrier::CountOf(ItemType itemType) const {
    auto it = slotsDic->find(itemType);
    return it == slotsDic->end() ? 0 : it->second;
}

Item* Carrier::TakeTopmostOfType(ItemType itemType) {
    for (int i = static_cast<int>(slots.size()) - 1; i >= 0; --i) {
        Item* item = slots[i]->item.Get();
        if (!item || item->itemType != itemType) continue;
        slots.erase(slots.begin() + i);
        if (auto it = slotsDic->find(itemType); it != slotsDic->end() && --it->second <= 0) slotsDic->erase(it);
        InvokeOnCountChanged(-1);
        // After the erase, index i holds the slot that was above the gap. Taking index 1 of four
        // slots lowers the former 2 and 3, now at 1 and 2, by the item's height and one coord
        // step. The count listeners have already run by now, so they see the shorter list with the
        // old positions.
        for (size_t above = i; above < slots.size(); ++above) {
            slots[above]->initialLocalPos.y -= item->height;
            slots[above]->coord.y -= 1;
        }
        return item;
    }
    return nullptr;
}

int Carrier::RequestEntity(const char* request) {
    Project::GamePlay::Entity* link = Entity();
    if (!link || !Project::GamePlay::FoodWorld::Instance().EcsWorld().IsAlive(link->entityId)) {
        engine::Log::Error(std::string("Carrier ") + request + ": '" + Owner().Name() + "' has no simulation entity");
        return -1;
    }
    return link->entityId;
}

void Carrier::PostTransferTo(Storage& storage) {
    const int e = RequestEntity("WithdrawObjToOtherStorage");
    if (e < 0) return;
    Project::GamePlay::Entity* target = storage.Entity();
    engine::ecs::World& world = World();
    // The receiver is named by handle: the request is served on a later frame, and an id freed
    // meanwhile may already belong to another entity.
    if (!target || !world.IsAlive(target->entityId)) {
        engine::Log::Error("Carrier WithdrawObjToOtherStorage: '" + storage.Owner().Name() +
                           "' has no simulation entity");
        return;
    }
    // Add, unlike the GetOrAdd of the other requests, makes no allowance for a pending record, so
    // callers must not post a second transfer before the first is served.
    world.Add<Project::GamePlay::Ecs::ItemGive>(e);
    world.Add<Project::GamePlay::Ecs::ItemToEntity>(e).toEntityId = world.Handle(target->entityId);
}
