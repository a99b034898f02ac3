/*
 * Declares a condition that pairs a choice of test with the answer wanted from it, giving four
 * possible questions about one carrier.
 */
#pragma once
// Whether the carrier's empty or full test answers judgeState.
#include <string>

#include "engine/bt/Conditional.h"
#include "game/simulation/BehaviourTree/SharedVariables.h"

namespace EatInSystem {
class Cleaner;
}

namespace Project::GamePlay::BehaviourTree {

class CheckCarrierState : public engine::bt::Conditional {
public:
    enum class CarrierStateType { Empty = 0, Full = 1 };
    SharedCarrier carrier;
    CarrierStateType carrierState = CarrierStateType::Empty;
    // False inverts the test: Empty with false succeeds while the carrier is not empty.
    bool judgeState = true;

protected:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace Project::GamePlay::BehaviourTree
