#pragma once
// Whether the asker may wipe the zone: dirty, not wiped by the player, and the table claimed by it.
#include <string>

#include "engine/bt/Action.h"
#include "game/simulation/BehaviourTree/SharedVariables.h"

namespace EatInSystem {
class Cleaner;
}

namespace Project::GamePlay::BehaviourTree {

class CanCleanTargetCleanZone : public engine::bt::Action {
public:
    SharedCleanZone cleanZone;
    SharedTable targetTable;

protected:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace Project::GamePlay::BehaviourTree
