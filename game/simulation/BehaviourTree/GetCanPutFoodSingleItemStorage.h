#pragma once
// A random active storage of the asker's area that takes itemType and has room.
#include <string>

#include "engine/bt/Action.h"
#include "game/simulation/BehaviourTree/SharedVariables.h"

namespace EatInSystem {
class Cleaner;
}

namespace Project::GamePlay::BehaviourTree {

class GetCanPutFoodSingleItemStorage : public engine::bt::Action {
public:
    SharedItemType itemType;
    SharedSingleItemStorage singleItemStorage;
    SharedTransform targetPoint;

protected:
    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;

private:
    EatInSystem::Cleaner* cleaner_ = nullptr;
};

}  // namespace Project::GamePlay::BehaviourTree
