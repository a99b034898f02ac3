#pragma once
#include <cstddef>
#include <limits>

#include "engine/bt/ParentTask.h"

namespace engine::bt {

// Runs its children one after another; `CurrentIndex` is the child that runs or runs next.
class Composite : public ParentTask {
public:
    TaskKind Kind() const final { return TaskKind::Composite; }
    std::size_t MaxChildren() const final { return std::numeric_limits<std::size_t>::max(); }

protected:
    void OnStart() override;
    std::size_t CurrentIndex() const { return current_; }
    // Ticks children from the current one on: a child answering `continueOn` hands over to the next
    // in the same tick, Running pauses here until the next tick, anything else is the answer.
    // Having run out of children, answers `continueOn`.
    TaskStatus RunChildren(TaskStatus continueOn);

private:
    std::size_t current_ = 0;
};

}  // namespace engine::bt
