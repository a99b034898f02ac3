#pragma once
// The staff member works in place for waitTime seconds of game time, its bar filling. The timer
// records on its entity are advanced by the processing-timer system; when they vanish after the start
// (that system ended them while the tree was not ticked) the wait counts as done, so it never restarts.
#include <string>

#include "engine/bt/Action.h"
#include "game/simulation/BehaviourTree/SharedVariables.h"

namespace EatInSystem {
class Cleaner;
}

namespace Project::GamePlay::BehaviourTree {

class FillWait : public engine::bt::Action {
public:
    SharedFloat waitTime;

protected:
    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    int entity_ = -1;
};

}  // namespace Project::GamePlay::BehaviourTree
