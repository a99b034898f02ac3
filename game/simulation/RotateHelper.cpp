/*
 * Sets the heading an entity should turn to, given as degrees, a ground direction or a rotation.
 * The overloads all end in the one that writes targetDegree, and those without a world argument
 * use the shared one. Nothing turns here; only the target changes.
 */
#include "game/simulation/RotateHelper.h"

#include <cmath>

#include "engine/ecs/World.h"
#include "game/simulation/EcsComponentHelper.h"
#include "game/simulation/MovementComponents.h"
#include "game/simulation/TagComponents.h"

namespace Project::Helper::EcsComponentHelper {

namespace Ecs = GamePlay::Ecs;

void RotateHelper::AddStopRoate(int entityId) { detail::World().GetOrAdd<Ecs::StopRotate>(entityId); }

void RotateHelper::DelStopRotate(int entityId) { detail::World().DeleteIfPresent<Ecs::StopRotate>(entityId); }

void RotateHelper::ModifyRotate(int entityId, float degrees) { ModifyRotate(detail::World(), entityId, degrees); }

void RotateHelper::ModifyRotate(int entityId, float x, float z) { ModifyRotate(detail::World(), entityId, x, z); }

void RotateHelper::ModifyRotate(engine::ecs::World& world, int entityId, float degrees) {
    world.Get<Ecs::Rotate>(entityId).targetDegree = degrees;
}

// x comes first because yaw is measured from +z: (0, 1) gives 0, (1, 0) gives 90 and (-1, 0) gives
// -90 degrees. The length does not matter, but (0, 0) also gives 0, so callers should leave out a
// zero direction.
void RotateHelper::ModifyRotate(engine::ecs::World& world, int entityId, float x, float z) {
    ModifyRotate(world, entityId, std::atan2(x, z) * engine::kRad2Deg);
}

// Keeps only the yaw; pitch and roll are dropped.
void RotateHelper::ModifyRotate(int entityId, engine::Quat rotation) {
    ModifyRotate(entityId, rotation.EulerAngles().y);
}

}  // namespace Project::Helper::EcsComponentHelper
