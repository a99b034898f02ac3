#pragma once
#include "engine/bt/Task.h"

namespace engine::bt {

// A leaf that does something in the world.
class Action : public Task {
public:
    TaskKind Kind() const final { return TaskKind::Action; }
};

}  // namespace engine::bt
