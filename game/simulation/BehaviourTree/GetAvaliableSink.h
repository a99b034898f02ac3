#pragma once
// The asker's own sink, else the nearest active one, and the point where staff use it.
#include <string>

#include "engine/bt/Action.h"
#include "game/simulation/BehaviourTree/SharedVariables.h"

namespace EatInSystem {
class Cleaner;
}

namespace Project::GamePlay::BehaviourTree {

class GetAvaliableSink : public engine::bt::Action {
public:
    SharedWashUpSink washUpSink;
    SharedTransform targetPoint;

protected:
    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;

private:
    EatInSystem::Cleaner* cleaner_ = nullptr;
};

}  // namespace Project::GamePlay::BehaviourTree
