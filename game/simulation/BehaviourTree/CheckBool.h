/*
 * Declares a condition whose expected value is set per node, so one class can test for true or for
 * false.
 */
#pragma once
// Whether the shared value equals targetValue.
#include <string>

#include "engine/bt/Conditional.h"
#include "game/simulation/BehaviourTree/SharedVariables.h"

namespace EatInSystem {
class Cleaner;
}

namespace Project::GamePlay::BehaviourTree {

class CheckBool : public engine::bt::Conditional {
public:
    SharedBool checkValue;
    // Set to false, a checkValue of false gives Success.
    bool targetValue = true;

protected:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace Project::GamePlay::BehaviourTree
