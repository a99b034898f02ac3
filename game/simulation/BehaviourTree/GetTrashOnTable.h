#pragma once
// Moves the table's newest trash item to the asker's front carrier; a table without trash gives none.
#include <string>

#include "engine/bt/Action.h"
#include "game/simulation/BehaviourTree/SharedVariables.h"

namespace EatInSystem {
class Cleaner;
}

namespace Project::GamePlay::BehaviourTree {

class GetTrashOnTable : public engine::bt::Action {
public:
    SharedTable table;

protected:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace Project::GamePlay::BehaviourTree
