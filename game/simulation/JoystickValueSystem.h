#pragma once
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// The player's stick reading of this frame becomes a camera-relative direction at full speed, a
// target heading (kept while the stick is released) and the walking flag; the reading is consumed.
class JoystickValueSystem : public engine::ecs::ISystem {
public:
    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

private:
    engine::ecs::Filter* readings_ = nullptr;
};

}  // namespace Project::GamePlay::Ecs
