#pragma once
// With hasFood, whether the carrier holds itemType; without, whether it holds none.
#include <string>

#include "engine/bt/Conditional.h"
#include "game/simulation/BehaviourTree/SharedVariables.h"

namespace EatInSystem {
class Cleaner;
}

namespace Project::GamePlay::BehaviourTree {

class ContainItemInCarrier : public engine::bt::Conditional {
public:
    SharedCarrier carrier;
    SharedItemType itemType;
    bool hasFood = true;

protected:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace Project::GamePlay::BehaviourTree
