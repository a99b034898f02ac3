/*
 * Turns stick readings into a camera-relative move, a facing and the animator's moving flag. A
 * reading is deleted once used, so an entity without a new one is not touched in the next run.
 * Init has to store the filter before Run walks it.
 */
#include "game/simulation/JoystickValueSystem.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/ecs/World.h"
#include "game/simulation/AnimatorParameters.h"
#include "game/simulation/LinkComponents.h"
#include "game/simulation/MoveHelper.h"
#include "game/simulation/MovementComponents.h"
#include "game/simulation/RotateHelper.h"

namespace Project::GamePlay::Ecs {

namespace Facade = Project::Helper::EcsComponentHelper;

void JoystickValueSystem::Init(engine::ecs::World& world) {
    readings_ = &world.Filter<engine::ecs::Inc<JoystickValue>>();
    RunsOn(*readings_);
}

void JoystickValueSystem::Run(engine::ecs::World& world) {
    // Looked up for the first reading only: most frames have none.
    bool cameraRead = false;
    float cameraYaw = 0.0f;
    for (int entity : *readings_) {
        if (!cameraRead) {
            engine::Camera* camera = engine::Camera::Main();
            // Without a main camera the yaw is 0, and the stick's x and y map straight to world x
            // and z.
            cameraYaw = camera ? cameraYaw_.Of(camera->GetTransform().Rotation(),
                                               [](const engine::Quat& rotation) { return rotation.EulerYaw(); })
                               : 0.0f;
            cameraRead = true;
        }
        const JoystickValue* reading = world.TryGet<JoystickValue>(entity);
        if (!reading) continue;
        const engine::Vec2 stick = reading->value;
        const engine::Quat& turn =
            cameraTurn_.Of(cameraYaw, [](float yaw) { return engine::Quat::AngleAxis(yaw, engine::Vec3::Up()); });
        // Passed on for a centred stick too, as a zero vector.
        Facade::MoveHelper::ModifyMove(world, entity, turn * engine::Vec3{stick.x, 0, stick.y});
        // Compares the squared length, so the limit is a stick length of 0.00001. Below it the
        // facing is left alone, as a centred stick has no direction.
        const bool moving = stick.SqrLength() >= 1e-10f;
        if (moving) {
            const float heading =
                stickHeading_.Of(stick, [](engine::Vec2 s) { return std::atan2(s.x, s.y) * engine::kRad2Deg; });
            Facade::RotateHelper::ModifyRotate(world, entity, cameraYaw + heading);
        }
        if (const Animator* animator = world.TryGet<Animator>(entity); animator && animator->animator)
            animator->animator->SetBool(Project::Helper::AnimatorHelper::IS_MOVING_HASH, moving);
        world.Delete<JoystickValue>(entity);
    }
}

}  // namespace Project::GamePlay::Ecs
