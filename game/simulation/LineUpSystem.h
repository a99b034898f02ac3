#pragma once
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// On each spawn tick, per counter: spawns one customer into a line that is not full (unless
// spawning is held or the counter is not built), then takes out the customers who have paid and
// moves the rest up. The first tick comes on the first frame.
class LineUpSystem : public engine::ecs::ISystem {
public:
    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

    // The current level's spawn interval, seconds.
    static float TimeInterval();

private:
    engine::ecs::Filter* lines_ = nullptr;
    engine::ecs::Filter* paid_ = nullptr;
    float timer_ = 0;
};

}  // namespace Project::GamePlay::Ecs
