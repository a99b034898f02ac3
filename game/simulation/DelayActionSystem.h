#pragma once
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// Two-stage delayed action: after the start delay the first action runs once; after the end delay
// the record is removed and the callback runs (in the same frame when the end delay is 0).
class DelayActionSystem : public engine::ecs::ISystem {
public:
    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

private:
    engine::ecs::Filter* delays_ = nullptr;
};

}  // namespace Project::GamePlay::Ecs
