/*
 * Searches afresh on each tick, without looking at the table already in targetTable, and publishes
 * the result with its staff point.
 */
#include "game/simulation/BehaviourTree/GetNeedOrderTable.h"

#include "game/simulation/BehaviourTree/StaffOwner.h"
#include "game/simulation/BehaviourTree/StaffQueries.h"
#include "game/stations/Cleaner.h"
#include "game/stations/EatInTable.h"

namespace Project::GamePlay::BehaviourTree {

void GetNeedOrderTable::OnAwake() { cleaner_ = StaffOwner::Cleaner(*this); }

engine::bt::TaskStatus GetNeedOrderTable::OnUpdate() {
    if (!cleaner_) return engine::bt::TaskStatus::Failure;
    EatInSystem::EatInTable* table = StaffQueries::NeedServeTable(*cleaner_);
    // Both variables keep their last values on failure, so they describe a current find only after
    // Success.
    if (!table) return engine::bt::TaskStatus::Failure;
    targetTable.Set(engine::Ref<EatInSystem::EatInTable>(table));
    targetPoint.Set(engine::Ref<engine::SceneObject>(&StaffQueries::StaffPoint(*table)));
    return engine::bt::TaskStatus::Success;
}

}  // namespace Project::GamePlay::BehaviourTree
