#pragma once
// Starting, stopping and steering walkers: speed, direction, walk-to requests and the move freeze.
// Each call reads the entity's record and throws MissingComponentError when it is missing, except the
// freeze tags, which are added or removed only when needed.
#include <functional>

#include "engine/core/Math.h"
#include "engine/ecs/fwd.h"
#include "game/simulation/TransformRef.h"

namespace Project::Helper::EcsComponentHelper {

struct MoveHelper {
    static void AddStopMove(int entityId);
    static void DelStopMove(int entityId);
    // Normalised; a direction of length 1e-5 or less gives zero.
    static void ModifyMove(int entityId, engine::Vec3 direction);
    // The same on the given world, for systems that already hold it.
    static void ModifyMove(engine::ecs::World& world, int entityId, engine::Vec3 direction);
    // Units per second.
    static void SetMoveSpeed(int entityId, float speed);
    // The entity must not hold a walk request yet.
    static void AddMoveTo(int entityId, GamePlay::Ecs::TransformRef target, bool needRotateToTarget,
                          std::function<void()> callback);
    // Replaces a pending walk request, or adds one.
    static void OverwriteMoveTo(int entityId, GamePlay::Ecs::TransformRef target, bool needRotateToTarget,
                                std::function<void()> callback);
    // Squared 3D distance at most reach squared.
    static bool IsArriving(engine::Vec3 current, engine::Vec3 end, float reach);
};

}  // namespace Project::Helper::EcsComponentHelper
