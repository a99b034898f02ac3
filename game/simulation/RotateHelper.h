#pragma once
// Setting a walker's target heading (degrees about the vertical axis, 0 facing +Z, clockwise seen
// from above) and freezing its turning. Reading Rotate throws MissingComponentError when it is missing.
#include "engine/core/Math.h"
#include "engine/ecs/fwd.h"

namespace Project::Helper::EcsComponentHelper {

struct RotateHelper {
    static void AddStopRoate(int entityId);
    static void DelStopRotate(int entityId);
    // The value as given; any number of turns is fine, the turning takes the short way.
    static void ModifyRotate(int entityId, float degrees);
    // The heading of the ground direction (x, z).
    static void ModifyRotate(int entityId, float x, float z);
    // The same two on the given world, for systems that already hold it.
    static void ModifyRotate(engine::ecs::World& world, int entityId, float degrees);
    static void ModifyRotate(engine::ecs::World& world, int entityId, float x, float z);
    // The rotation's yaw, 0 to 360.
    static void ModifyRotate(int entityId, engine::Quat rotation);
};

}  // namespace Project::Helper::EcsComponentHelper
