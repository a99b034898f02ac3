#pragma once
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// Each fixed step the body's whole velocity, vertical part included, becomes speed × direction.
class MoveSystem : public engine::ecs::ISystem {
public:
    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

private:
    engine::ecs::Filter* movers_ = nullptr;
};

}  // namespace Project::GamePlay::Ecs
