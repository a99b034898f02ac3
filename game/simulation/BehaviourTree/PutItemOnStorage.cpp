/*
 * Moves one item from carrier to storage in a single update, or fails. The tests come before the
 * withdrawal, so a full storage leaves the item on the carrier.
 */
#include "game/simulation/BehaviourTree/PutItemOnStorage.h"

#include "game/stations/Carrier.h"
#include "game/stations/Item.h"
#include "game/stations/SingleItemStorage.h"

namespace Project::GamePlay::BehaviourTree {

engine::bt::TaskStatus PutItemOnStorage::OnUpdate() {
    Carrier* carrier = sharedCarrier.Get().Get();
    SingleItemStorage* storage = sharedStorage.Get().Get();
    if (!carrier || !storage || carrier->IsEmpty() || storage->IsFull()) return engine::bt::TaskStatus::Failure;
    ItemType type = itemType.Get();
    // The last slot is the top: with slots holding A then B, B's type is used and itemType is
    // ignored.
    if (!needSpecificItem) {
        // The carrier's untyped withdrawal gives nothing, so the top item is named by its type.
        const Item* top = carrier->Slots().empty() ? nullptr : carrier->Slots().back()->item.Get();
        if (!top) return engine::bt::TaskStatus::Failure;
        type = top->itemType;
    } else if (carrier->CountOf(type) <= 0) {
        return engine::bt::TaskStatus::Failure;
    }
    engine::SceneObject* item = carrier->Withdraw(type);
    // Nothing was withdrawn, so Store must not be reached with null.
    if (!item) return engine::bt::TaskStatus::Failure;
    storage->Store(item);
    return engine::bt::TaskStatus::Success;
}

}  // namespace Project::GamePlay::BehaviourTree
