#include "game/simulation/RotateSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ecs/World.h"
#include "game/simulation/MovementComponents.h"
#include "game/simulation/TagComponents.h"

namespace Project::GamePlay::Ecs {

void RotateSystem::Init(engine::ecs::World& world) {
    rotators_ = &world.Filter<engine::ecs::Inc<Rotate>, engine::ecs::Exc<StopRotate>>();
}

void RotateSystem::Run(engine::ecs::World& world) {
    const float step = engine::Time::FixedDeltaTime();
    for (int entity : *rotators_) {
        Rotate* rotate = world.TryGet<Rotate>(entity);
        engine::Transform* transform = rotate ? rotate->transform.Get() : nullptr;
        if (!transform) continue;
        const uint64_t version = transform->WorldVersion();
        if (rotate->settledOn == transform && rotate->settledWorldVersion == version &&
            rotate->settledTarget == rotate->targetDegree)
            continue;
        // The wrapped difference is the short way for any heading; the clockwise/counter-clockwise
        // remainders of the raw values pick the long way once a heading lies beyond ±360.
        const float turn = engine::math::DeltaAngle(transform->Rotation().EulerYaw(), rotate->targetDegree);
        if (std::fabs(turn) < 0.1f) {
            rotate->settledOn = transform;
            rotate->settledWorldVersion = version;
            rotate->settledTarget = rotate->targetDegree;
            continue;
        }
        const float amount = std::copysign(std::min(std::fabs(turn), rotate->rotateSpeed * step), turn);
        transform->SetRotation(engine::Quat::AngleAxis(amount, engine::Vec3::Up()) * transform->Rotation());
    }
}

}  // namespace Project::GamePlay::Ecs
