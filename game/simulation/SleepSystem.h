#pragma once
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// Keeps each sleeping customer asleep until the player has stood by its wake-up marker for longer than
// the marker's wake-up time; stepping away restarts the count. Waking pays a small money burst. The
// first sleeper ever is shown by a camera shot.
class SleepSystem : public engine::ecs::ISystem {
public:
    static constexpr int SleepLayer = 2;  // animator layer of the sleeping pose

    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

    static void StartSleep(engine::ecs::World& world, int entityId);

private:
    static void WakeUp(engine::ecs::World& world, int entityId);

    engine::ecs::Filter* sleeping_ = nullptr;
};

}  // namespace Project::GamePlay::Ecs
