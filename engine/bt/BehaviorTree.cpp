/*
 * Drives a tree of tasks: Start attaches and awakes them, Tick runs the root, and Stop aborts it.
 * A stop requested during a tick is only noted and carried out once the root has returned, so no
 * task is aborted from here while its own tick is still on the call stack.
 */
#include "engine/bt/BehaviorTree.h"

#include "engine/bt/Task.h"
#include "engine/log/Log.h"

namespace engine::bt {
BehaviorTree::BehaviorTree() = default;

BehaviorTree::BehaviorTree(std::unique_ptr<Task> root) : root_(std::move(root)) {}

BehaviorTree::~BehaviorTree() = default;

void BehaviorTree::SetRoot(std::unique_ptr<Task> root) {
    if (running_) throw std::logic_error("behaviour tree '" + name_ + "': stop it before replacing its root");
    root_ = std::move(root);
}

void BehaviorTree::Start() {
    if (running_) return;
    if (!root_) {
        Log::Error("behaviour tree '" + name_ + "' has no root task and cannot start");
        return;
    }
    AttachAndAwake(*root_);
    running_ = true;
    stopRequested_ = false;
    status_ = TaskStatus::Running;
}

TaskStatus BehaviorTree::Tick() {
    if (!running_) return status_;
    // The destructor clears the flag even when a task throws; if it stayed set, every later Stop
    // would only leave a request.
    struct TickScope {
        bool& flag;
        explicit TickScope(bool& f) : flag(f) { flag = true; }
        ~TickScope() { flag = false; }
    };
    {
        TickScope scope(ticking_);
        status_ = root_->Tick();
    }
    if (stopRequested_) {
        AbortNow();
    } else if (status_ != TaskStatus::Running && !restartWhenComplete_) {
        running_ = false;
    }
    return status_;
}

void BehaviorTree::Stop() {
    if (ticking_) {
        stopRequested_ = true;
        return;
    }
    AbortNow();
}

void BehaviorTree::AbortNow() {
    stopRequested_ = false;
    running_ = false;
    // Reached from Stop even when the tree is not running, so the root's Abort must cope with a
    // task that was never ticked.
    if (root_) root_->Abort();
}

// Parents awake before their children, in child order.
void BehaviorTree::AttachAndAwake(Task& task) {
    task.tree_ = this;
    // Each task awakes once, however often the tree is started. Children are read after OnAwake,
    // so those a task adds there are attached as well.
    if (!task.awoken_) {
        task.awoken_ = true;
        task.OnAwake();
    }
    for (const auto& child : task.Children()) AttachAndAwake(*child);
}

void BehaviorTree::ThrowOwnerType(const std::type_info& asked) const {
    if (!owner_.has_value()) throw std::logic_error("behaviour tree '" + name_ + "' has no owner");
    throw std::logic_error("behaviour tree '" + name_ + "': owner is " + ReadableTypeName(owner_.type()) + ", not " +
                           ReadableTypeName(asked));
}

}  // namespace engine::bt
