#pragma once
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// Each fixed step a frozen walker's body is held at zero velocity.
class StopMoveSystem : public engine::ecs::ISystem {
public:
    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

private:
    engine::ecs::Filter* stopped_ = nullptr;
};

}  // namespace Project::GamePlay::Ecs
