#pragma once
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// Will keep sleeping customers asleep until the player wakes them.
class SleepSystem : public engine::ecs::ISystem {
public:
    void Run(engine::ecs::World& /*world*/) override {}
};

}  // namespace Project::GamePlay::Ecs
