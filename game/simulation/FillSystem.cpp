/*
 * Advances the timers of running Fill records and ends those that have passed their fill time.
 * Init fetches the filter that Run walks, so it has to come first.
 */
#include "game/simulation/FillSystem.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/ecs/World.h"
#include "game/simulation/FillingObject.h"
#include "game/simulation/TimerComponents.h"

namespace Project::GamePlay::Ecs {

void FillSystem::Init(engine::ecs::World& world) {
    fills_ = &world.Filter<engine::ecs::Inc<Fill>>();
    RunsOn(*fills_);
}

void FillSystem::Run(engine::ecs::World& world) {
    const float dt = engine::Time::DeltaTime();
    for (int entity : *fills_) {
        Fill* fill = world.TryGet<Fill>(entity);
        if (!fill) continue;
        fill->timer += dt * fill->multiplier;
        FillingObject* bar = fill->fillingObject.Get();
        if (bar) {
            bar->SetFill(fill->timer / fill->fillTime);
            bar->Show(true);
        }
        // Reaching the fill time exactly is not enough: with fillTime 2 and multiplier 2, one
        // second brings the timer to 2, and the next positive step ends it.
        if (!(fill->timer > fill->fillTime)) continue;
        if (bar) bar->Show(false);
        // Removed before the callback runs, so a callback that starts a new Fill keeps it.
        auto callback = std::move(fill->callback);
        world.Delete<Fill>(entity);
        if (callback) callback();
    }
}

}  // namespace Project::GamePlay::Ecs
