#pragma once
// Keeps the table it claimed while that still needs wiping; else releases it and finds another.
#include <string>

#include "engine/bt/Action.h"
#include "game/simulation/BehaviourTree/SharedVariables.h"

namespace EatInSystem {
class Cleaner;
}

namespace Project::GamePlay::BehaviourTree {

class GetNeedCleanTable : public engine::bt::Action {
public:
    SharedTable targetTable;
    SharedTransform targetPoint;

protected:
    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;

private:
    EatInSystem::Cleaner* cleaner_ = nullptr;
};

}  // namespace Project::GamePlay::BehaviourTree
