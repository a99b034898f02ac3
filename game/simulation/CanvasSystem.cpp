/*
 * Carries out one-shot requests to switch a canvas on or off, each of which lives as a record on
 * the canvas entity.
 */
#include "game/simulation/CanvasSystem.h"

#include "engine/ecs/World.h"
#include "game/simulation/LinkComponents.h"
#include "game/simulation/TimerComponents.h"

namespace Project::GamePlay::Ecs {

void CanvasSystem::Init(engine::ecs::World& world) {
    requests_ = &world.Filter<engine::ecs::Inc<Canvas, ShowCanvas>>();
    RunsOn(*requests_);
}

void CanvasSystem::Run(engine::ecs::World& world) {
    for (int entity : *requests_) {
        const ShowCanvas* request = world.TryGet<ShowCanvas>(entity);
        const Canvas* link = world.TryGet<Canvas>(entity);
        if (!request || !link) continue;
        if (engine::Canvas* canvas = link->canvas.Get()) canvas->SetEnabled(request->enabled);
        // The request is removed even when the canvas link is empty, so it is not tried again on
        // later runs.
        world.Delete<ShowCanvas>(entity);
    }
}

}  // namespace Project::GamePlay::Ecs
