#pragma once
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// Not scheduled. Enables or disables the entity's canvas per its ShowCanvas request and removes it.
class CanvasSystem : public engine::ecs::ISystem {
public:
    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

private:
    engine::ecs::Filter* requests_ = nullptr;
};

}  // namespace Project::GamePlay::Ecs
