#pragma once
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// Will set each body's velocity from its speed and direction.
class MoveSystem : public engine::ecs::ISystem {
public:
    void Run(engine::ecs::World& /*world*/) override {}
};

}  // namespace Project::GamePlay::Ecs
