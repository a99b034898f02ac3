/*
 * Succeeds when the target table reports a chair that needs serving; a missing table fails like
 * one without such a chair.
 */
#include "game/simulation/BehaviourTree/CanOrderFoodToTable.h"

#include "game/stations/EatInTable.h"

namespace Project::GamePlay::BehaviourTree {

engine::bt::TaskStatus CanOrderFoodToTable::OnUpdate() {
    const EatInSystem::EatInTable* table = targetTable.Get().Get();
    return table && table->HasNeedServeChair() ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Failure;
}

}  // namespace Project::GamePlay::BehaviourTree
