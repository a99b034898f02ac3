/*
 * Turns the object a little each frame; scaling by frame time keeps the speed independent of frame
 * rate.
 */
#include "game/framework/AutoRotate.h"

#include "engine/core/Time.h"

void AutoRotate::Update() {
    const float dt = isUnscaled ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    engine::Transform& t = GetTransform();
    t.SetLocalRotation(t.LocalRotation() * engine::Quat::AngleAxis(rotateSpeed * dt, engine::Vec3::Forward()));
}
