#pragma once
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// Runs each Fill bar to full at frame time x multiplier; once the timer exceeds the fill time the bar
// is hidden, the record removed and the callback run.
class FillSystem : public engine::ecs::ISystem {
public:
    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

private:
    engine::ecs::Filter* fills_ = nullptr;
};

}  // namespace Project::GamePlay::Ecs
