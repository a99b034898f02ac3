#pragma once
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// Processing pipeline: would take an input item into an idle table and start its work cycle; no table is simulation-driven, so it has nothing to do.
class WithdrawSystem : public engine::ecs::ISystem {
public:
    void Run(engine::ecs::World& /*world*/) override {}
};

}  // namespace Project::GamePlay::Ecs
