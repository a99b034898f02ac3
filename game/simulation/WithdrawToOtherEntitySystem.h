#pragma once
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// Will hand the top item of a storage to another storage.
class WithdrawToOtherEntitySystem : public engine::ecs::ISystem {
public:
    void Run(engine::ecs::World& /*world*/) override {}
};

}  // namespace Project::GamePlay::Ecs
