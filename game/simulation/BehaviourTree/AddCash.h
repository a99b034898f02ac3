#pragma once
// Pays cashCount into the wallet under the given category and source, with a gain pop.
#include <string>

#include "engine/bt/Action.h"
#include "game/simulation/BehaviourTree/SharedVariables.h"

namespace EatInSystem {
class Cleaner;
}

namespace Project::GamePlay::BehaviourTree {

class AddCash : public engine::bt::Action {
public:
    SharedFloat cashCount;
    SharedTransform cashUIPopPoint;
    std::string addCashMessage1 = "Money_Gain";
    std::string addCashMessage2;

protected:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace Project::GamePlay::BehaviourTree
