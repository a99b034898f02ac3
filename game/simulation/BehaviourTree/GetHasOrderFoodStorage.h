#pragma once
// One of the non-empty food outputs of the asker's area's kitchens, drawn at random.
#include <string>

#include "engine/bt/Action.h"
#include "game/simulation/BehaviourTree/SharedVariables.h"

namespace EatInSystem {
class Cleaner;
}

namespace Project::GamePlay::BehaviourTree {

class GetHasOrderFoodStorage : public engine::bt::Action {
public:
    SharedSingleItemStorage targetStorage;
    SharedTransform targetPoint;

protected:
    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;

private:
    EatInSystem::Cleaner* cleaner_ = nullptr;
};

}  // namespace Project::GamePlay::BehaviourTree
