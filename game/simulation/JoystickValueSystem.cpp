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

void JoystickValueSystem::Init(engine::ecs::World& world) { readings_ = &world.Filter<engine::ecs::Inc<JoystickValue>>(); }

void JoystickValueSystem::Run(engine::ecs::World& world) {
    // Looked up for the first reading only: most frames have none.
    bool cameraRead = false;
    float cameraYaw = 0.0f;
    for (int entity : *readings_) {
        if (!cameraRead) {
            engine::Camera* camera = engine::Camera::Main();
            cameraYaw = camera ? camera->GetTransform().Rotation().EulerYaw() : 0.0f;
            cameraRead = true;
        }
        const JoystickValue* reading = world.TryGet<JoystickValue>(entity);
        if (!reading) continue;
        const engine::Vec2 stick = reading->value;
        const engine::Vec3 ground =
            engine::Quat::AngleAxis(cameraYaw, engine::Vec3::Up()) * engine::Vec3{stick.x, 0, stick.y};
        Facade::MoveHelper::ModifyMove(entity, ground);
        const bool moving = stick.SqrLength() >= 1e-10f;
        if (moving) Facade::RotateHelper::ModifyRotate(entity, cameraYaw + std::atan2(stick.x, stick.y) * engine::kRad2Deg);
        if (const Animator* animator = world.TryGet<Animator>(entity); animator && animator->animator)
            animator->animator->SetBool(Project::Helper::AnimatorHelper::IS_MOVING_HASH, moving);
        world.Delete<JoystickValue>(entity);
    }
}

}  // namespace Project::GamePlay::Ecs
