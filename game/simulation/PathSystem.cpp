/*
 * Steers walkers along their stored corners: each step compares the position with the current
 * corner and hands the heading to MoveHelper and RotateHelper. Init must come before Run, which
 * loops over the filter stored there. The Path component holds all the progress, and deleting it
 * ends the walk.
 */
#include "game/simulation/PathSystem.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/ecs/World.h"
#include "game/simulation/LinkComponents.h"
#include "game/simulation/MoveHelper.h"
#include "game/simulation/MovementComponents.h"
#include "game/simulation/RotateHelper.h"

namespace Project::GamePlay::Ecs {

namespace Facade = Project::Helper::EcsComponentHelper;

void PathSystem::Init(engine::ecs::World& world) {
    paths_ = &world.Filter<engine::ecs::Inc<Path>>();
    RunsOn(*paths_);
}

void PathSystem::Run(engine::ecs::World& world) {
    const float step = engine::Time::FixedDeltaTime();
    for (int entity : *paths_) {
        Path* path = world.TryGet<Path>(entity);
        if (!path) continue;
        engine::Transform* transform = world.Get<Transform>(entity).transform.Get();
        const Move& move = world.Get<Move>(entity);
        // The distance one step covers, for example 0.06 at speed 3 with a 0.02 s step. It serves
        // as the arrival tolerance, so the walker does not step past a corner and turn back.
        const float reach = move.moveSpeed * step;
        if (!transform) continue;
        const engine::Vec3 position = transform->Position();

        if (Facade::MoveHelper::IsArriving(position, path->subTarget, reach)) {
            ++path->subPathIdx;
            if (path->subPathIdx >= static_cast<int>(path->path.size())) {
                Facade::MoveHelper::ModifyMove(world, entity, {});
                transform->SetPosition(path->target);
                // Moved out before the delete because the component owns the callback. It runs
                // last, so a new path it gives this entity is not deleted here.
                auto callback = std::move(path->pathCallback);
                world.Delete<Path>(entity);
                if (callback) callback();
                continue;
            }
            path->subTarget = path->path[path->subPathIdx];
        }
        const engine::Vec3 toCorner = path->subTarget - position;
        Facade::MoveHelper::ModifyMove(world, entity, toCorner);
        const engine::Vec3 direction = move.moveDirection;
        // A zero heading is skipped, since its yaw would come out as 0 and turn the walker towards
        // +z.
        if (direction.x != 0 || direction.z != 0) Facade::RotateHelper::ModifyRotate(world, entity, direction.x, direction.z);
    }
}

}  // namespace Project::GamePlay::Ecs
