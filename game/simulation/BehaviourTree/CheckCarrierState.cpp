/*
 * Runs the chosen test on the carrier and compares its answer with the wanted one.
 */
#include "game/simulation/BehaviourTree/CheckCarrierState.h"

#include "game/stations/Carrier.h"

namespace Project::GamePlay::BehaviourTree {

engine::bt::TaskStatus CheckCarrierState::OnUpdate() {
    const Carrier* target = carrier.Get().Get();
    // A missing carrier fails whatever judgeState says, so it never passes as "not full".
    if (!target) return engine::bt::TaskStatus::Failure;
    bool answer = false;
    switch (carrierState) {
        case CarrierStateType::Full: answer = target->IsFull(); break;
        case CarrierStateType::Empty: answer = target->IsEmpty(); break;
        default: return engine::bt::TaskStatus::Failure;
    }
    // With Full and judgeState false, a carrier with room gives false == false, hence Success.
    return answer == judgeState ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Failure;
}

}  // namespace Project::GamePlay::BehaviourTree
