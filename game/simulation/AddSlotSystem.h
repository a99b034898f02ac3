#pragma once
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// Places the first queued item of each storage on top of its stack (one item per storage per
// frame) and flies it there; the storage counts it from this frame on. Makes no capacity test: the
// poster checks fullness before posting.
class AddSlotSystem : public engine::ecs::ISystem {
public:
    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

private:
    engine::ecs::Filter* receivers_ = nullptr;
};

}  // namespace Project::GamePlay::Ecs
