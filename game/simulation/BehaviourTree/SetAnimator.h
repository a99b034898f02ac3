#pragma once
// Sets a bool parameter of the staff member's animator.
#include <string>

#include "engine/bt/Action.h"
#include "game/simulation/BehaviourTree/SharedVariables.h"

namespace EatInSystem {
class Cleaner;
}

namespace Project::GamePlay::BehaviourTree {

class SetAnimator : public engine::bt::Action {
public:
    std::string animatorHashString;
    bool enable = false;

protected:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace Project::GamePlay::BehaviourTree
