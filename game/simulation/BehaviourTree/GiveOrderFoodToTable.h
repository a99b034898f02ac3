#pragma once
// Serves one item from the asker's back carrier to a waiting customer and pays the staff tips.
#include <string>

#include "engine/bt/Action.h"
#include "game/simulation/BehaviourTree/SharedVariables.h"

namespace EatInSystem {
class Cleaner;
}

namespace Project::GamePlay::BehaviourTree {

class GiveOrderFoodToTable : public engine::bt::Action {
public:
    SharedTable table;

protected:
    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;

private:
    EatInSystem::Cleaner* cleaner_ = nullptr;
};

}  // namespace Project::GamePlay::BehaviourTree
