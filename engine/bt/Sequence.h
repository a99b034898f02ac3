#pragma once
#include "engine/bt/Composite.h"

namespace engine::bt {

// Succeeds when every child succeeds in order; fails at the first child that fails.
class Sequence : public Composite {
protected:
    TaskStatus OnUpdate() override;
};

}  // namespace engine::bt
