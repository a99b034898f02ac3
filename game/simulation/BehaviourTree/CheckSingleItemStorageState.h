/*
 * Declares a condition built from a test and its expected answer, so a node can also ask for "not
 * full" or "not empty".
 */
#pragma once
// Whether the storage's empty or full test answers judgeState.
#include <string>

#include "engine/bt/Conditional.h"
#include "game/simulation/BehaviourTree/SharedVariables.h"

namespace EatInSystem {
class Cleaner;
}

namespace Project::GamePlay::BehaviourTree {

class CheckSingleItemStorageState : public engine::bt::Conditional {
public:
    enum class StateType { Empty = 0, Full = 1 };
    SharedSingleItemStorage singleItemStorage;
    StateType state = StateType::Empty;
    // False inverts the test: Full with false succeeds while the storage still has room.
    bool judgeState = true;

protected:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace Project::GamePlay::BehaviourTree
