#pragma once
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// Turns each transform toward its target heading about the world vertical axis by at most
// rotateSpeed × the step, the short way round whatever the headings' range, never overshooting.
class RotateSystem : public engine::ecs::ISystem {
public:
    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

private:
    engine::ecs::Filter* rotators_ = nullptr;
};

}  // namespace Project::GamePlay::Ecs
