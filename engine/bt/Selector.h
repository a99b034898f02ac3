#pragma once
#include "engine/bt/Composite.h"

namespace engine::bt {

// Tries children in order and succeeds with the first that succeeds; fails when all fail.
class Selector : public Composite {
protected:
    TaskStatus OnUpdate() override;
};

}  // namespace engine::bt
