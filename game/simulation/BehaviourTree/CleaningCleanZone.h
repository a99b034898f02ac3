#pragma once
// Wipes one clean zone with the asker's clean time; running until the zone is clean.
#include <string>

#include "engine/bt/Action.h"
#include "game/simulation/BehaviourTree/SharedVariables.h"

namespace EatInSystem {
class Cleaner;
}

namespace Project::GamePlay::BehaviourTree {

class CleaningCleanZone : public engine::bt::Action {
public:
    SharedCleanZone cleanZone;

protected:
    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;

private:
    EatInSystem::Cleaner* cleaner_ = nullptr;
};

}  // namespace Project::GamePlay::BehaviourTree
