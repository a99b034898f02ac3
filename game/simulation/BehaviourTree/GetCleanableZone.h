#pragma once
// A zone of the table that is dirty and not being wiped, and where staff stand to wipe it.
#include <string>

#include "engine/bt/Action.h"
#include "game/simulation/BehaviourTree/SharedVariables.h"

namespace EatInSystem {
class Cleaner;
}

namespace Project::GamePlay::BehaviourTree {

class GetCleanableZone : public engine::bt::Action {
public:
    SharedTable servingTable;
    SharedCleanZone cleanZone;
    SharedTransform cleanZoneTarget;

protected:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace Project::GamePlay::BehaviourTree
