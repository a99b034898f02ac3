#pragma once
// A node of a behaviour tree. Hooks, in the order the runtime calls them:
//   OnAwake  once per instance, when its tree first starts;
//   OnStart  each time the task begins a run (it was not running);
//   OnUpdate every tick while it runs; Running keeps it running, and the next tick updates it again
//            without a new OnStart;
//   OnEnd    when a run finishes with Success or Failure, or when it is aborted (the tree stops, or a
//            parent abandons it). Children end before their parents.
#include <memory>
#include <span>
#include <string>

#include "engine/bt/BehaviorTree.h"
#include "engine/bt/TaskStatus.h"

namespace engine::bt {

enum class TaskKind { Action, Conditional, Composite, Decorator };

class Task {
public:
    Task() = default;
    virtual ~Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    virtual TaskKind Kind() const = 0;
    virtual std::span<const std::unique_ptr<Task>> Children() const { return {}; }

    // Label for messages; the loader sets it to the JSON "name", else the task type's name.
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool IsRunning() const { return running_; }
    // Starts the task when it is not running, updates it once, and ends it when it finished.
    TaskStatus Tick();
    // Ends a running task and its running descendants; does nothing when it is not running.
    void Abort();

    // The tree that runs the task; null until the tree starts.
    BehaviorTree* Tree() const { return tree_; }

protected:
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() = 0;
    virtual void OnEnd() {}
    // Called by Abort before this task's own OnEnd; parents abort their running children here.
    virtual void OnAbortChildren() {}

    // Throws std::logic_error when the task is not part of a started tree.
    Blackboard& GetBlackboard() const { return RequireTree().GetBlackboard(); }
    template <class T>
    T& GetOwner() const { return RequireTree().template GetOwner<T>(); }
    template <class T>
    T* TryGetOwner() const { return tree_ ? tree_->template TryGetOwner<T>() : nullptr; }

private:
    friend class BehaviorTree;
    BehaviorTree& RequireTree() const;

    BehaviorTree* tree_ = nullptr;
    bool running_ = false;
    bool awoken_ = false;
    std::string name_;
};

}  // namespace engine::bt
