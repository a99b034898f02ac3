#pragma once
// Takes one item from the storage onto the carrier.
#include <string>

#include "engine/bt/Action.h"
#include "game/simulation/BehaviourTree/SharedVariables.h"

namespace EatInSystem {
class Cleaner;
}

namespace Project::GamePlay::BehaviourTree {

class GetItemOnStorage : public engine::bt::Action {
public:
    SharedCarrier sharedCarrier;
    SharedSingleItemStorage sharedStorage;

protected:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace Project::GamePlay::BehaviourTree
