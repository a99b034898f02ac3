#pragma once
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// Times a work cycle of ProcessingTime seconds: it accumulates frame time while below the time, marks
// itself finished (full bar) on the first frame it is not, and on the frame after hides the bar,
// removes FillingCor and ProcessingTime and runs onFillingDone.
class FillingCorSystem : public engine::ecs::ISystem {
public:
    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

private:
    engine::ecs::Filter* cycles_ = nullptr;
};

}  // namespace Project::GamePlay::Ecs
