/*
 * Finds a table to take trash from, keeping the one in targetTable while it still qualifies and
 * otherwise asking StaffQueries for another.
 */
#include "game/simulation/BehaviourTree/GetTrashTable.h"

#include "game/simulation/BehaviourTree/StaffOwner.h"
#include "game/simulation/BehaviourTree/StaffQueries.h"
#include "game/stations/Cleaner.h"
#include "game/stations/EatInTable.h"

namespace Project::GamePlay::BehaviourTree {

void GetTrashTable::OnAwake() { cleaner_ = StaffOwner::Cleaner(*this); }

engine::bt::TaskStatus GetTrashTable::OnUpdate() {
    if (!cleaner_) return engine::bt::TaskStatus::Failure;
    if (EatInSystem::EatInTable* held = targetTable.Get().Get()) {
        const Carrier* front = cleaner_->FrontCarrier();
        // The carrier counts as well as the table: once the front carrier is full, the held table
        // is given up even if trash remains.
        if (held->IsDirty() && held->HasTrash() && front && !front->IsFull() && StaffQueries::ClaimedBy(*held, *cleaner_))
            return engine::bt::TaskStatus::Success;
        // If the search below fails, targetTable still names this table, but the ClaimedBy test
        // stops its reuse while unclaimed.
        StaffQueries::ReleaseIfClaimedBy(*held, *cleaner_);
    }
    EatInSystem::EatInTable* table = StaffQueries::NeedTakeTrashTable(*cleaner_);
    if (!table) return engine::bt::TaskStatus::Failure;
    targetTable.Set(engine::Ref<EatInSystem::EatInTable>(table));
    targetPoint.Set(engine::Ref<engine::SceneObject>(&StaffQueries::StaffPoint(*table)));
    return engine::bt::TaskStatus::Success;
}

}  // namespace Project::GamePlay::BehaviourTree
