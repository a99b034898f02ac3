#pragma once
// Walks the staff member to a point through its entity's path request.
#include <memory>
#include <string>

#include "engine/bt/Action.h"
#include "game/simulation/BehaviourTree/SharedVariables.h"

namespace EatInSystem {
class Cleaner;
}

namespace Project::GamePlay::BehaviourTree {

class MoveToTarget : public engine::bt::Action {
public:
    SharedTransform targetPoint;
    bool needRotateToTarget = false;
    bool needArriveToTarget = true;

protected:
    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;

private:
    // Shared with the path callback, which may outlive this run.
    std::shared_ptr<bool> arrived_;
};

}  // namespace Project::GamePlay::BehaviourTree
