#pragma once
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// Not scheduled: sets a storage's capacity on request.
class SetStorageCapacitySystem : public engine::ecs::ISystem {
public:
    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

private:
    engine::ecs::Filter* requests_ = nullptr;
};

}  // namespace Project::GamePlay::Ecs
