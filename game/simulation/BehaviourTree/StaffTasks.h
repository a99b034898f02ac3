#pragma once
// The staff task library: registers the shared-variable kinds and every task with their fields, so
// tree documents can name them.
namespace engine::bt {
class TaskRegistry;
}

namespace Project::GamePlay::BehaviourTree {

struct StaffTasks {
    static void Register(engine::bt::TaskRegistry& registry);
    // A registry with the library, made once per application.
    static const engine::bt::TaskRegistry& Registry();
};

}  // namespace Project::GamePlay::BehaviourTree
