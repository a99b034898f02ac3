/*
 * These helpers write the records that the movement systems read: Move for speed and direction,
 * MoveTo for a walk request, StopMove for the freeze. They move nothing themselves, so a call
 * takes effect when the matching system next runs.
 */
#include "game/simulation/MoveHelper.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/ecs/World.h"
#include "game/simulation/EcsComponentHelper.h"
#include "game/simulation/MovementComponents.h"
#include "game/simulation/TagComponents.h"

namespace Project::Helper::EcsComponentHelper {

namespace Ecs = GamePlay::Ecs;

void MoveHelper::AddStopMove(int entityId) { detail::World().GetOrAdd<Ecs::StopMove>(entityId); }

void MoveHelper::DelStopMove(int entityId) { detail::World().DeleteIfPresent<Ecs::StopMove>(entityId); }

void MoveHelper::ModifyMove(int entityId, engine::Vec3 direction) { ModifyMove(detail::World(), entityId, direction); }

void MoveHelper::ModifyMove(engine::ecs::World& world, int entityId, engine::Vec3 direction) {
    const float length = direction.Length();
    // The cutoff avoids dividing by a length near zero. A direction of (3, 0, 4) has length 5 and
    // is stored as (0.6, 0, 0.8), so the size of the input never affects the speed.
    world.Get<Ecs::Move>(entityId).moveDirection = length > 1e-5f ? direction / length : engine::Vec3{};
}

void MoveHelper::SetMoveSpeed(int entityId, float speed) { detail::World().Get<Ecs::Move>(entityId).moveSpeed = speed; }

void MoveHelper::AddMoveTo(int entityId, Ecs::TransformRef target, bool needRotateToTarget,
                           std::function<void()> callback) {
    engine::ecs::World& world = detail::World();
    // Throws instead of replacing, so a pending request's callback is not lost unnoticed.
    if (world.Has<Ecs::MoveTo>(entityId))
        throw std::logic_error("Entity " + std::to_string(entityId) +
                               " already has a walk request; use OverwriteMoveTo to replace it");
    OverwriteMoveTo(entityId, std::move(target), needRotateToTarget, std::move(callback));
}

void MoveHelper::OverwriteMoveTo(int entityId, Ecs::TransformRef target, bool needRotateToTarget,
                                 std::function<void()> callback) {
    // All three fields are assigned, so nothing of a replaced request remains; its callback is
    // dropped without being called.
    Ecs::MoveTo& request = detail::World().Add<Ecs::MoveTo>(entityId);
    request.target = std::move(target);
    request.needRotateToTarget = needRotateToTarget;
    request.callback = std::move(callback);
}

bool MoveHelper::IsArriving(engine::Vec3 current, engine::Vec3 end, float reach) {
    // Comparing squares saves the square root. The limit itself counts as arrived, so a reach of 0
    // still accepts equal positions.
    return (end - current).SqrLength() <= reach * reach;
}

}  // namespace Project::Helper::EcsComponentHelper
