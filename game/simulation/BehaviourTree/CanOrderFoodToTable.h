#pragma once
// Whether the table has a customer to serve.
#include <string>

#include "engine/bt/Conditional.h"
#include "game/simulation/BehaviourTree/SharedVariables.h"

namespace EatInSystem {
class Cleaner;
}

namespace Project::GamePlay::BehaviourTree {

class CanOrderFoodToTable : public engine::bt::Conditional {
public:
    SharedTable targetTable;

protected:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace Project::GamePlay::BehaviourTree
