/*
 * Compares the two flags afresh on each tick, giving Success on a match, otherwise Failure.
 */
#include "game/simulation/BehaviourTree/CheckBool.h"

namespace Project::GamePlay::BehaviourTree {

engine::bt::TaskStatus CheckBool::OnUpdate() {
    return checkValue.Get() == targetValue ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Failure;
}

}  // namespace Project::GamePlay::BehaviourTree
