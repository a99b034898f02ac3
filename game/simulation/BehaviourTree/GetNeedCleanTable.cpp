/*
 * Finds a table to wipe, first trying the one kept in targetTable from an earlier run and
 * otherwise asking StaffQueries for another.
 */
#include "game/simulation/BehaviourTree/GetNeedCleanTable.h"

#include "game/simulation/BehaviourTree/StaffOwner.h"
#include "game/simulation/BehaviourTree/StaffQueries.h"
#include "game/stations/Cleaner.h"
#include "game/stations/EatInTable.h"

namespace Project::GamePlay::BehaviourTree {

void GetNeedCleanTable::OnAwake() { cleaner_ = StaffOwner::Cleaner(*this); }

engine::bt::TaskStatus GetNeedCleanTable::OnUpdate() {
    if (!cleaner_) return engine::bt::TaskStatus::Failure;
    if (EatInSystem::EatInTable* held = targetTable.Get().Get()) {
        // All three must hold; trash on the table ends the hold too. Success here leaves
        // targetPoint as it stands.
        if (StaffQueries::ClaimedBy(*held, *cleaner_) && held->IsDirty() && !held->HasTrash())
            return engine::bt::TaskStatus::Success;
        // Released before the search, so the old claim is not kept alongside a new table.
        StaffQueries::ReleaseIfClaimedBy(*held, *cleaner_);
    }
    EatInSystem::EatInTable* table = StaffQueries::NeedCleanTable(*cleaner_);
    if (!table) return engine::bt::TaskStatus::Failure;
    targetTable.Set(engine::Ref<EatInSystem::EatInTable>(table));
    targetPoint.Set(engine::Ref<engine::SceneObject>(&StaffQueries::StaffPoint(*table)));
    return engine::bt::TaskStatus::Success;
}

}  // namespace Project::GamePlay::BehaviourTree
