#pragma once
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// Processing pipeline: would store a finished product in the table's output; no table is simulation-driven, so it has nothing to do.
class OutputStoreSystem : public engine::ecs::ISystem {
public:
    void Run(engine::ecs::World& /*world*/) override {}
};

}  // namespace Project::GamePlay::Ecs
