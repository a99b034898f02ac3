#pragma once
// Hands the carrier's top item to the sink. Staff drops are not paid.
#include <string>

#include "engine/bt/Action.h"
#include "game/simulation/BehaviourTree/SharedVariables.h"

namespace EatInSystem {
class Cleaner;
}

namespace Project::GamePlay::BehaviourTree {

class PutTrashToSink : public engine::bt::Action {
public:
    SharedWashUpSink sink;
    SharedCarrier carrier;

protected:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace Project::GamePlay::BehaviourTree
