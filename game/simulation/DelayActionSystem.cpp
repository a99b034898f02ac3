/*
 * Steps each DelayAction record through start wait, action, end wait and callback, with all
 * progress kept in the record.
 */
#include "game/simulation/DelayActionSystem.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/ecs/World.h"
#include "game/simulation/TimerComponents.h"

namespace Project::GamePlay::Ecs {

void DelayActionSystem::Init(engine::ecs::World& world) {
    delays_ = &world.Filter<engine::ecs::Inc<DelayAction>>();
    RunsOn(*delays_);
}

void DelayActionSystem::Run(engine::ecs::World& world) {
    const float dt = engine::Time::DeltaTime();
    for (int entity : *delays_) {
        DelayAction* delay = world.TryGet<DelayAction>(entity);
        if (!delay) continue;
        // A frame that adds time never also acts: with a delay of 0.5 and frames of 0.25, two
        // frames count and the third runs the action.
        if (delay->startDelayTimer < delay->startDelay) {
            delay->startDelayTimer += dt;
            continue;
        }
        if (delay->aciton) {
            // Cleared before it runs: an action that throws must not run again next frame.
            auto action = std::exchange(delay->aciton, nullptr);
            action();
            // The action may have removed the record, so the old pointer is not used again.
            delay = world.TryGet<DelayAction>(entity);
            if (!delay) continue;
        }
        if (delay->endDelayTimer < delay->endDelay) {
            delay->endDelayTimer += dt;
            continue;
        }
        // Taken out and the record deleted first, so the callback can itself call AddDelayAction,
        // which throws while a record exists.
        auto callback = std::move(delay->callback);
        world.Delete<DelayAction>(entity);
        if (callback) callback();
    }
}

}  // namespace Project::GamePlay::Ecs
