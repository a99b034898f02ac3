/*
 * Drives a single run of a task: Tick opens, updates and closes it, while Abort closes it early.
 */
#include "engine/bt/Task.h"

#include <stdexcept>

namespace engine::bt {

TaskStatus Task::Tick() {
    if (!running_) {
        OnStart();
        running_ = true;
    }
    const TaskStatus status = OnUpdate();
    if (status != TaskStatus::Running) {
        // Cleared before OnEnd, so an Abort called from inside OnEnd returns at once instead of
        // running OnEnd a second time.
        running_ = false;
        OnEnd();
    }
    return status;
}

void Task::Abort() {
    if (!running_) return;
    // Must come before this task's OnEnd, so that children can still rely on what their parent set
    // up.
    OnAbortChildren();
    running_ = false;
    OnEnd();
}

BehaviorTree& Task::RequireTree() const {
    if (tree_ == nullptr) {
        throw std::logic_error("behaviour-tree task '" + name_ + "' is not part of a started tree");
    }
    return *tree_;
}

}  // namespace engine::bt
