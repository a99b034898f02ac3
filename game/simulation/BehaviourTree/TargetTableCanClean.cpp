/*
 * Succeeds only for a table that is dirty and holds no trash; an unset or destroyed table fails,
 * as does a dirty one with trash on it.
 */
#include "game/simulation/BehaviourTree/TargetTableCanClean.h"

#include "game/stations/EatInTable.h"

namespace Project::GamePlay::BehaviourTree {

engine::bt::TaskStatus TargetTableCanClean::OnUpdate() {
    const EatInSystem::EatInTable* table = targetTable.Get().Get();
    return table && table->IsDirty() && !table->HasTrash() ? engine::bt::TaskStatus::Success
                                                          : engine::bt::TaskStatus::Failure;
}

}  // namespace Project::GamePlay::BehaviourTree
