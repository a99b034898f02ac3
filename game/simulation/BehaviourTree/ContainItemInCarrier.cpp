/*
 * Counts the item type on the carrier and compares "more than zero" with the wanted answer.
 */
#include "game/simulation/BehaviourTree/ContainItemInCarrier.h"

#include "game/stations/Carrier.h"

namespace Project::GamePlay::BehaviourTree {

engine::bt::TaskStatus ContainItemInCarrier::OnUpdate() {
    const Carrier* target = carrier.Get().Get();
    // No carrier fails even when hasFood is false.
    if (!target) return engine::bt::TaskStatus::Failure;
    const bool holds = target->CountOf(itemType.Get()) > 0;
    return holds == hasFood ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Failure;
}

}  // namespace Project::GamePlay::BehaviourTree
