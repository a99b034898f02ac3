#pragma once
#include <cstddef>

#include "engine/bt/ParentTask.h"

namespace engine::bt {

// Wraps exactly one child. Without a child a decorator fails.
class Decorator : public ParentTask {
public:
    TaskKind Kind() const final { return TaskKind::Decorator; }
    std::size_t MaxChildren() const final { return 1; }

protected:
    bool HasChild() const { return ChildCount() == 1; }
    Task& Child() const { return ChildAt(0); }
};

}  // namespace engine::bt
