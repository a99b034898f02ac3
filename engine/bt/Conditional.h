#pragma once
#include "engine/bt/Task.h"

namespace engine::bt {

// A leaf that tests something and answers Success or Failure.
class Conditional : public Task {
public:
    TaskKind Kind() const final { return TaskKind::Conditional; }
};

}  // namespace engine::bt
