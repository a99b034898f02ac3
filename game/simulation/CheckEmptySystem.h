#pragma once
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// Processing pipeline: would keep InputEmpty exactly while a table's input is empty; no table is simulation-driven, so it has nothing to do.
class CheckEmptySystem : public engine::ecs::ISystem {
public:
    void Run(engine::ecs::World& /*world*/) override {}
};

}  // namespace Project::GamePlay::Ecs
