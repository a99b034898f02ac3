#pragma once
// Simulation records of walking, turning and swimming.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/simulation/TransformRef.h"

namespace Project::GamePlay::Ecs {

struct Move {
    float moveSpeed = 0;                // units per second
    engine::Vec3 moveDirection{};       // unit or zero
};

struct MoveTo {
    TransformRef target;
    std::function<void()> callback;     // run on arrival
    bool needRotateToTarget = false;    // on arrival turn to the target's rotation
};

struct Seek {
    engine::Vec3 target{};
    std::function<void()> pathCallback;
};

struct Path {
    std::vector<engine::Vec3> path;     // corner points, the first being the start
    int subPathIdx = 0;                 // current corner
    engine::Vec3 target{};              // final point
    engine::Vec3 subTarget{};           // current corner
    std::function<void()> pathCallback; // run at the end
};

struct Rotate {
    float rotateSpeed = 0;              // degrees per second
    float targetDegree = 0;             // yaw in degrees, 0 facing +Z, clockwise seen from above
    TransformRef transform;             // the transform that turns
};

struct JoystickValue {
    engine::Vec2 value{};
};

struct Dive {
    engine::Ref<engine::SceneObject> diveObj;
    float diveDepth = 0;
};

struct Rise {
    engine::Ref<engine::SceneObject> riseObj;
};

struct UnderWater {
    engine::Ref<engine::SceneObject> diveObj;
};

struct SwimEffect {
    engine::Ref<engine::ParticleSystem> effectVfx;
    TransformRef effectRoot;
};

}  // namespace Project::GamePlay::Ecs
