#pragma once
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// Will fly the top item of a storage to a recycle point.
class WithdrawToRecycleSystem : public engine::ecs::ISystem {
public:
    void Run(engine::ecs::World& /*world*/) override {}
};

}  // namespace Project::GamePlay::Ecs
