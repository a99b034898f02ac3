/*
 * Takes ownership of children up to the limit set by the subclass and passes an abort down to
 * them.
 */
#include "engine/bt/ParentTask.h"

#include <stdexcept>

namespace engine::bt {

Task& ParentTask::AddChild(std::unique_ptr<Task> child) {
    if (!child) throw std::invalid_argument("behaviour-tree task '" + Name() + "': null child");
    if (IsRunning()) throw std::logic_error("behaviour-tree task '" + Name() + "': children cannot be added while it runs");
    if (children_.size() >= MaxChildren()) {
        throw std::logic_error("behaviour-tree task '" + Name() + "' takes at most " + std::to_string(MaxChildren()) +
                               " child");
    }
    // The returned reference stays valid while the vector grows, because it refers to the heap
    // object and not to the vector's slot.
    children_.push_back(std::move(child));
    return *children_.back();
}

// Abort returns at once for a child that is not running, so no check is needed here.
void ParentTask::OnAbortChildren() {
    for (auto& child : children_) child->Abort();
}

}  // namespace engine::bt
