#pragma once
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// The carrying pose (animator layer 1) of characters: on while their carrier holds items, off while
// they swim or ride.
class CarriageSystem : public engine::ecs::ISystem {
public:
    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

private:
    engine::ecs::Filter* carriers_ = nullptr;
};

}  // namespace Project::GamePlay::Ecs
