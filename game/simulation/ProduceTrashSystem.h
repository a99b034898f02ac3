#pragma once
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// Puts trash on the eating customer's table at eating times 0, T/k, 2T/k, ... up to T (k + 1 items
// for a full meal with trash count k), at most one per frame; ends with the meal.
class ProduceTrashSystem : public engine::ecs::ISystem {
public:
    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

private:
    engine::ecs::Filter* producing_ = nullptr;
};

}  // namespace Project::GamePlay::Ecs
