/*
 * Turns each Seek request into an asynchronous path search and hands the result to the walker as a
 * Path component. Run takes the request off the entity, makes sure the walker's seeker has a
 * navigation agent, and starts the search with a callback that ends in Deliver. Without an agent,
 * Deliver is called at once with no corners, so the requester's callback still travels with a
 * Path. As a result can arrive long after the request, Deliver checks that the world and the
 * entity still exist.
 */
#include "game/simulation/SeekSystem.h"

#include <utility>
#include <vector>

#include "engine/ecs/World.h"
#include "game/simulation/FoodWorld.h"
#include "game/simulation/LinkComponents.h"
#include "game/simulation/MovementComponents.h"
#include "game/simulation/NavLevel.h"

namespace Project::GamePlay::Ecs {

namespace {

engine::nav::NavPoint ToNav(engine::Vec3 v) { return {v.x, v.y, v.z}; }

// The path takes over from any path being followed; a world that has been rebuilt or an entity that
// has ended since the request drops the delivery.
void Deliver(engine::ecs::World* world, engine::ecs::EntityHandle handle, engine::Vec3 target,
             std::function<void()> callback, std::vector<engine::Vec3> corners) {
    // The order of these tests matters: the world pointer was stored when the search began and may
    // dangle, so it is compared with the current world before anything is called through it.
    FoodWorld* food = FoodWorld::TryInstance();
    if (!food || food->world.get() != world || !world->IsAlive(handle)) return;
    const Transform* transform = world->TryGet<Transform>(handle.id);
    Path& path = world->Add<Path>(handle.id);
    path.path = std::move(corners);
    path.subPathIdx = 0;
    path.target = target;
    // The first intermediate target is where the walker stands now, not where it stood at the
    // request; without a transform it is the final target.
    path.subTarget = transform && transform->transform ? transform->transform->Position() : target;
    path.pathCallback = std::move(callback);
}

}  // namespace

void SeekSystem::Init(engine::ecs::World& world) {
    requests_ = &world.Filter<engine::ecs::Inc<Seek>>();
    RunsOn(*requests_);
}

void SeekSystem::Run(engine::ecs::World& world) {
    for (int entity : *requests_) {
        Seek* pending = world.TryGet<Seek>(entity);
        if (!pending) continue;
        // The request is moved out before the component is deleted, because the reference ends
        // with it. Deleting first also means a search is started once per request.
        Seek request = std::move(*pending);
        world.Delete<Seek>(entity);

        const engine::Vec3 from = world.Get<Transform>(entity).transform->Position();
        PathSeeker* pathSeeker = world.Get<Seeker>(entity).seeker.Get();
        // Binding is put off until a path is first needed, and tried again on later requests for
        // as long as no level is loaded.
        if (pathSeeker && !pathSeeker->Agent())
            if (NavLevel* level = NavLevel::Current()) pathSeeker->Bind(level->System());
        engine::nav::Seeker* agent = pathSeeker ? pathSeeker->Agent() : nullptr;

        const engine::ecs::EntityHandle handle = world.Handle(entity);
        if (!agent) {
            // No navigation to ask: the same as a search that found nothing.
            Deliver(&world, handle, request.target, std::move(request.pathCallback), {});
            continue;
        }
        // The callback captures the handle, not the bare id, so that the end of the entity can be
        // noticed. It is mutable because it moves the requester's callback out, so it can deliver
        // that callback only once.
        agent->StartPath(ToNav(from), ToNav(request.target),
                         [world = &world, handle, target = request.target, callback = std::move(request.pathCallback)](
                             const std::vector<engine::nav::NavPoint>& corners) mutable {
                             std::vector<engine::Vec3> points;
                             points.reserve(corners.size());
                             for (const auto& c : corners) points.push_back({c.x, c.y, c.z});
                             Deliver(world, handle, target, std::move(callback), std::move(points));
                         });
    }
}

}  // namespace Project::GamePlay::Ecs
