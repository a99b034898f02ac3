#pragma once
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// Hands the top item of a storage (or the topmost of a requested type) to the receiving entity's
// queue, where it is placed on a later frame. A receiver that ended meanwhile gets nothing: the item
// goes back to its pool.
class WithdrawToOtherEntitySystem : public engine::ecs::ISystem {
public:
    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

private:
    engine::ecs::Filter* gives_ = nullptr;
    engine::ecs::Filter* specificGives_ = nullptr;
};

}  // namespace Project::GamePlay::Ecs
