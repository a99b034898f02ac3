#pragma once
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// Processing pipeline: would keep OutputFull exactly while a table's output is full; no table is simulation-driven, so it has nothing to do.
class CheckFullSystem : public engine::ecs::ISystem {
public:
    void Run(engine::ecs::World& /*world*/) override {}
};

}  // namespace Project::GamePlay::Ecs
