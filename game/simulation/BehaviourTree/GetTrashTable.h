#pragma once
// Keeps the claimed table while it has trash to take; else releases it and finds the nearest one.
#include <string>

#include "engine/bt/Action.h"
#include "game/simulation/BehaviourTree/SharedVariables.h"

namespace EatInSystem {
class Cleaner;
}

namespace Project::GamePlay::BehaviourTree {

class GetTrashTable : public engine::bt::Action {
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
