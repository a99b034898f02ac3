#pragma once
// Whether the table has trash to take and the asker's front carrier has room.
#include <string>

#include "engine/bt/Action.h"
#include "game/simulation/BehaviourTree/SharedVariables.h"

namespace EatInSystem {
class Cleaner;
}

namespace Project::GamePlay::BehaviourTree {

class CanGetTrashOnTable : public engine::bt::Action {
public:
    SharedTable targetTable;

protected:
    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;

private:
    EatInSystem::Cleaner* cleaner_ = nullptr;
};

}  // namespace Project::GamePlay::BehaviourTree
