#pragma once
// Puts one item from the carrier into the storage: of itemType with needSpecificItem, else the top one.
#include <string>

#include "engine/bt/Action.h"
#include "game/simulation/BehaviourTree/SharedVariables.h"

namespace EatInSystem {
class Cleaner;
}

namespace Project::GamePlay::BehaviourTree {

class PutItemOnStorage : public engine::bt::Action {
public:
    SharedCarrier sharedCarrier;
    SharedSingleItemStorage sharedStorage;
    bool needSpecificItem = false;
    SharedItemType itemType;

protected:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace Project::GamePlay::BehaviourTree
