#pragma once
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// Takes the top item off a storage at once and flies it to the disposal point; on landing the
// request's actions run and the item goes back to its pool.
class WithdrawToRecycleSystem : public engine::ecs::ISystem {
public:
    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

private:
    engine::ecs::Filter* recycles_ = nullptr;
};

}  // namespace Project::GamePlay::Ecs
