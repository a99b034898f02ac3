#pragma once
// One running behaviour tree: a root task, the tree's blackboard and the owner its tasks act for.
// The owner ticks it once per frame from its own update:
//   tree.SetOwner(&staffObject);  tree.Start();  ...  tree.Tick();  ...  tree.Stop();
// Start awakes tasks not yet awoken; Stop aborts the running tasks (their OnEnd runs). Destroying a
// tree does not call OnEnd, since its owner may already be gone: stop it first when that matters.
#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/bt/Blackboard.h"
#include "engine/bt/TaskStatus.h"

namespace engine::bt {

class Task;

class BehaviorTree {
public:
    BehaviorTree();
    explicit BehaviorTree(std::unique_ptr<Task> root);
    ~BehaviorTree();
    BehaviorTree(const BehaviorTree&) = delete;
    BehaviorTree& operator=(const BehaviorTree&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Throws std::logic_error while the tree runs.
    void SetRoot(std::unique_ptr<Task> root);
    Task* Root() const { return root_.get(); }

    Blackboard& GetBlackboard() { return blackboard_; }
    const Blackboard& GetBlackboard() const { return blackboard_; }

    // Any value the tasks can read back with the same type, typically a pointer to the owning object.
    void SetOwner(std::any owner) { owner_ = std::move(owner); }
    bool HasOwner() const { return owner_.has_value(); }
    // Throws std::logic_error when the owner is missing or of another type.
    template <class T>
    T& GetOwner() {
        if (T* owner = TryGetOwner<T>()) return *owner;
        ThrowOwnerType(typeid(T));
    }
    template <class T>
    T* TryGetOwner() { return std::any_cast<T>(&owner_); }

    // When on, a root that finished starts a new run on the next tick, and the tree keeps running.
    void SetRestartWhenComplete(bool restart) { restartWhenComplete_ = restart; }
    bool RestartWhenComplete() const { return restartWhenComplete_; }

    // Does nothing while running; without a root logs an error and stays stopped.
    void Start();
    // Runs the root once; a tree that is not running keeps its last status. Returns Status().
    TaskStatus Tick();
    // Aborts running tasks. Called from a task during a tick, it takes effect when that tick ends.
    void Stop();

    bool IsRunning() const { return running_; }
    // The root's answer at the last tick; Running before the first.
    TaskStatus Status() const { return status_; }

private:
    [[noreturn]] void ThrowOwnerType(const std::type_info& asked) const;
    void AttachAndAwake(Task& task);
    void AbortNow();

    std::string name_;
    std::unique_ptr<Task> root_;
    Blackboard blackboard_;
    std::any owner_;
    bool restartWhenComplete_ = false;
    bool running_ = false;
    bool ticking_ = false;
    bool stopRequested_ = false;
    TaskStatus status_ = TaskStatus::Running;
};

}  // namespace engine::bt
