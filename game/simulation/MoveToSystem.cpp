/*
 * Takes each request out of its record, measures the distance to the target and either finishes it
 * or hands it on as a Seek record. Both routes end in the same closure, which runs the caller's
 * callback, applies the turn and clears the moving flag, so callers see one arrival sequence
 * whether or not a walk was needed.
 */
#include "game/simulation/MoveToSystem.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/ecs/World.h"
#include "game/simulation/AnimatorParameters.h"
#include "game/simulation/LinkComponents.h"
#include "game/simulation/MoveHelper.h"
#include "game/simulation/MovementComponents.h"
#include "game/simulation/RotateHelper.h"

namespace Project::GamePlay::Ecs {

namespace Facade = Project::Helper::EcsComponentHelper;

namespace {

// The animator is optional; an entity without one still walks, just without the flag.
void SetMoving(engine::ecs::World& world, int entity, bool moving) {
    if (const Animator* animator = world.TryGet<Animator>(entity); animator && animator->animator)
        animator->animator->SetBool(Project::Helper::AnimatorHelper::IS_MOVING_HASH, moving);
}

}  // namespace

void MoveToSystem::Init(engine::ecs::World& world) {
    requests_ = &world.Filter<engine::ecs::Inc<MoveTo>>();
    RunsOn(*requests_);
}

void MoveToSystem::Run(engine::ecs::World& world) {
    for (int entity : *requests_) {
        MoveTo* pending = world.TryGet<MoveTo>(entity);
        if (!pending) continue;
        MoveTo request = std::move(*pending);
        // Consumed whatever happens below, also when a missing record throws.
        struct Consume {
            engine::ecs::World& world;
            int entity;
            ~Consume() { world.DeleteIfPresent<MoveTo>(entity); }
        } consume{world, entity};

        // The distance covered in one fixed step: at speed 5 with a step of 0.02 s, the reach is
        // 0.1 units.
        const float reach = world.Get<Move>(entity).moveSpeed * engine::Time::FixedDeltaTime();
        const engine::Vec3 position = world.Get<Transform>(entity).transform->Position();
        engine::Transform* target = request.target.Get();
        // With no target the end is the current position, so the distance is 0 and the request
        // completes at once.
        const engine::Vec3 end = target ? target->Position() : position;

        engine::ecs::World* worldPtr = &world;
        // The closure may run many frames later, so it owns the callback and a reference to the
        // target. The end position is fixed now, but the rotation is read on arrival.
        auto complete = [worldPtr, entity, handle = world.Handle(entity), target = request.target,
                         callback = std::move(request.callback), rotate = request.needRotateToTarget] {
            if (callback) callback();
            // The callback may have removed the entity.
            if (!worldPtr->IsAlive(handle)) return;
            // After the callback, so the target's facing wins over a heading the callback set.
            if (rotate && target) Facade::RotateHelper::ModifyRotate(entity, target->Rotation());
            SetMoving(*worldPtr, entity, false);
        };

        if (Facade::MoveHelper::IsArriving(position, end, reach)) {
            complete();
            continue;
        }
        Seek& seek = world.Add<Seek>(entity);
        // Both fields are assigned, so a new request redirects a search that has not been picked
        // up yet.
        seek.target = end;
        seek.pathCallback = std::move(complete);
        SetMoving(world, entity, true);
    }
}

}  // namespace Project::GamePlay::Ecs
