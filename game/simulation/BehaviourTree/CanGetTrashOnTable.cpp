/*
 * Judges table and carrier together in one tick, using the cleaner looked up in OnAwake; no item
 * is moved here.
 */
#include "game/simulation/BehaviourTree/CanGetTrashOnTable.h"

#include "game/simulation/BehaviourTree/StaffOwner.h"
#include "game/stations/Cleaner.h"
#include "game/stations/EatInTable.h"

namespace Project::GamePlay::BehaviourTree {

void CanGetTrashOnTable::OnAwake() { cleaner_ = StaffOwner::Cleaner(*this); }

engine::bt::TaskStatus CanGetTrashOnTable::OnUpdate() {
    EatInSystem::EatInTable* table = targetTable.Get().Get();
    Carrier* front = cleaner_ ? cleaner_->FrontCarrier() : nullptr;
    // A missing cleaner or front carrier fails the same way as a full one.
    if (table && table->IsDirty() && table->HasTrash() && front && !front->IsFull())
        return engine::bt::TaskStatus::Success;
    return engine::bt::TaskStatus::Failure;
}

}  // namespace Project::GamePlay::BehaviourTree
