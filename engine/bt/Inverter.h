#pragma once
#include "engine/bt/Decorator.h"

namespace engine::bt {

// Turns the child's Success into Failure and back; Running passes through.
class Inverter : public Decorator {
protected:
    TaskStatus OnUpdate() override;
};

}  // namespace engine::bt
