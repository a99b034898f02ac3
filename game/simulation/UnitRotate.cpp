/*
 * Steers a transform's yaw toward targetDegree, which Start sets to the current heading so the
 * object holds still until a new target is given.
 */
#include "game/simulation/UnitRotate.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/data/Reflection.h"

void UnitRotate::Start() { targetDegree = Root().EulerAngles().y; }

engine::Transform& UnitRotate::Root() const {
    engine::SceneObject* r = root.Get();
    return r ? r->GetTransform() : GetTransform();
}

void UnitRotate::FixedUpdate() {
    if (!canRotate) return;
    engine::Transform& t = Root();
    const float maxStep = rotateSpeed * engine::Time::FixedDeltaTime();
    // Wrapped, so a target stored beyond ±360 is still reached the short way.
    const float turn = engine::math::DeltaAngle(t.Rotation().EulerYaw(), targetDegree);
    // The bound shrinks with maxStep, so a very slow turn is not mistaken for an arrival.
    if (std::fabs(turn) < std::min(maxStep, 0.01f)) return;
    // At 180 degrees per second and a 0.02 s step maxStep is 3.6: a turn of -90 gives -3.6, a turn
    // of 2 gives exactly 2, without overshoot.
    const float amount = std::copysign(std::min(maxStep, std::fabs(turn)), turn);
    t.SetRotation(t.Rotation() * engine::Quat::AngleAxis(amount, engine::Vec3::Up()));
}

void UnitRotate::RotateTo(float x, float z) { targetDegree = std::atan2(x, z) * engine::kRad2Deg; }

void UnitRotate::Reflect(engine::Fields<UnitRotate>& f) {
    f.Field("root", &UnitRotate::root).Field("rotateSpeed", &UnitRotate::rotateSpeed);
}
