#pragma once
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// Takes each paying customer's money at once: the level's counter cash × (1 + the global cash
// multiplier), onto the counter's pile in a hotel-type game, else into the wallet with a gain pop.
class PaySystem : public engine::ecs::ISystem {
public:
    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

    static double PayAmount();

private:
    engine::ecs::Filter* paying_ = nullptr;
};

}  // namespace Project::GamePlay::Ecs
