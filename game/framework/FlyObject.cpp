/*
 * Moves an object by a routine that sets its transform step by step, then calls the callback and
 * usually removes the component. Each public flight call goes through Begin, which stops the
 * running routine and issues a new flight number; the routine carries that number to Finish, which
 * acts only if it is still the latest. Arcs share Advance, Parabola and Nlerp, while Explore
 * steers by distance and has no set duration.
 */
#include "game/framework/FlyObject.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace {

// Draws points in the enclosing cube until one falls inside the sphere, which keeps the spread
// even; about half the draws are accepted.
engine::Vec3 RandomInsideUnitSphere() {
    auto& random = engine::Random::Engine();
    std::uniform_real_distribution<float> axis(-1.0f, 1.0f);
    for (;;) {
        engine::Vec3 p{axis(random), axis(random), axis(random)};
        if (p.SqrLength() <= 1.0f) return p;
    }
}

// A paused game freezes flights; a flight of no length lands in its first running frame (0 / 0 would
// put the object at NaN).
float Advance(float progress, float jumpTime) {
    const float delta = engine::Time::DeltaTime();
    if (delta <= 0) return progress;
    // Written as a negation so that a NaN duration lands at once too, like zero and negative ones.
    if (!(jumpTime > 0)) return 1.0f;
    return std::clamp(progress + delta / jumpTime, 0.0f, 1.0f);
}

engine::Quat Nlerp(engine::Quat a, engine::Quat b, float t) {
    // A quaternion and its negative are the same rotation; flipping one when the dot product is
    // negative makes the blend take the shorter way round.
    if (a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w < 0) b = {-b.x, -b.y, -b.z, -b.w};
    return engine::Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .Normalized();
}

void Spin(engine::Transform& t, engine::Vec3 axis, float degrees) {
    // A random axis can come out almost zero (length under 1e-6) and then gives no direction to
    // turn about.
    if (axis.SqrLength() < 1e-12f) return;
    t.SetRotation(engine::Quat::AngleAxis(degrees, axis) * t.Rotation());
}

}  // namespace

FlyObject& FlyObject::Of(engine::SceneObject& object) {
    // A finished flight's component can still be listed while it is being removed; a flight
    // started on it would be lost with it.
    for (FlyObject* existing : object.GetComponents<FlyObject>())
        if (!existing->IsDestroying()) return *existing;
    return object.AddComponent<FlyObject>();
}

engine::Vec3 FlyObject::Parabola(engine::Vec3 start, engine::Vec3 end, float height, float t) {
    const engine::Vec3 straight = start + (end - start) * std::clamp(t, 0.0f, 1.0f);
    // The lift is 0 at both ends and peaks at height halfway: for height 2, t = 0.25 gives 1.5 and
    // t = 0.5 gives 2.
    return straight + engine::Vec3::Up() * (4 * height * t * (1 - t));
}

int FlyObject::Begin() {
    flight_.Stop();
    return ++flightId_;
}

void FlyObject::Stop() {
    flight_.Stop();
    // A new number also disarms a Finish still to come, as when a flight's own callback calls
    // Stop, so the component stays.
    ++flightId_;
}

void FlyObject::Finish(int flight, bool remove) {
    // If the callback of flight 3 starts flight 4 here, the numbers differ and the component is
    // kept for the new flight.
    if (remove && flight == flightId_) engine::SceneObject::Destroy(this);
}

void FlyObject::FlyToTransform(engine::SceneObject& target, engine::Vec3 localOffset, float jumpTime, float jumpHeight,
                               std::function<void()> onJumpComplete, bool autoDestory) {
    const int flight = Begin();
    flight_ = engine::StartRoutine(*this, ArcToTransform(engine::Ref<engine::SceneObject>(&target), localOffset, jumpTime,
                                                         jumpHeight, std::move(onJumpComplete), autoDestory, flight));
}

void FlyObject::FlyToPosition(engine::Vec3 position, engine::Quat rotation, float jumpTime, float jumpHeight,
                              std::function<void()> onJumpComplete, bool AutoDestory) {
    const int flight = Begin();
    flight_ = engine::StartRoutine(*this, ArcToPoint(Space::World, position, rotation, jumpTime, jumpHeight,
                                                     std::move(onJumpComplete), AutoDestory, flight));
}

void FlyObject::FlyToLocalPosition(engine::Vec3 localPosition, engine::Quat localRotation, float jumpTime,
                                   float jumpHeight, std::function<void()> onJumpComplete, bool AutoDestory) {
    const int flight = Begin();
    flight_ = engine::StartRoutine(*this, ArcToPoint(Space::Local, localPosition, localRotation, jumpTime, jumpHeight,
                                                     std::move(onJumpComplete), AutoDestory, flight));
}

void FlyObject::ExploreFlyTo(engine::SceneObject& to, float exploreRange, float speed,
                             std::function<void()> OnAnimDone) {
    const int flight = Begin();
    flight_ = engine::StartRoutine(
        *this, Explore(engine::Ref<engine::SceneObject>(&to), exploreRange, speed, std::move(OnAnimDone), flight));
}

// [SECTION] flights

engine::Task<void> FlyObject::ArcToTransform(engine::Ref<engine::SceneObject> target, engine::Vec3 offset,
                                             float jumpTime, float jumpHeight, std::function<void()> done,
                                             bool autoDestroy, int flight) {
    engine::Transform& self = GetTransform();
    const engine::Vec3 start = self.Position();
    const engine::Quat startRotation = self.Rotation();
    float progress = 0;
    for (;;) {
        engine::SceneObject* to = target.Get();
        if (!to || to->IsDestroying()) {
            engine::Log::Error("FlyItem失去目标或目标为空" + Owner().Name());
            // A lost target removes the component even when autoDestroy is false.
            Finish(flight, true);
            co_return;
        }
        progress = Advance(progress, jumpTime);
        // The start stays fixed while the end is read afresh, so the path bends towards a moving
        // target and still meets it at progress 1.
        self.SetPosition(Parabola(start, to->GetTransform().Position() + offset, jumpHeight, progress));
        self.SetRotation(Nlerp(startRotation, to->GetTransform().Rotation(), progress));
        // Waiting before the test leaves the landed pose in place for a frame before the callback:
        // with jumpTime 1 and frames of 0.25 s, the fourth move lands and the callback runs a
        // frame later.
        co_await engine::NextFrame();
        if (progress >= 1) break;
    }
    if (done) done();
    Finish(flight, autoDestroy);
}

engine::Task<void> FlyObject::ArcToPoint(Space space, engine::Vec3 end, engine::Quat endRotation, float jumpTime,
                                         float jumpHeight, std::function<void()> done, bool autoDestroy, int flight) {
    // The start pose is read after this wait, so changes the caller makes to the object in the
    // rest of its frame still count.
    co_await engine::NextFrame();
    engine::Transform& self = GetTransform();
    // In local space the start, end and lift are all relative to the parent, so the flight is
    // carried along when the parent moves.
    const bool local = space == Space::Local;
    const engine::Vec3 start = local ? self.LocalPosition() : self.Position();
    const engine::Quat startRotation = local ? self.LocalRotation() : self.Rotation();
    float progress = 0;
    for (;;) {
        progress = Advance(progress, jumpTime);
        const engine::Vec3 point = Parabola(start, end, jumpHeight, progress);
        const engine::Quat rotation = Nlerp(startRotation, endRotation, progress);
        if (local) {
            self.SetLocalPosition(point);
            self.SetLocalRotation(rotation);
        } else {
            self.SetPosition(point);
            self.SetRotation(rotation);
        }
        co_await engine::NextFrame();
        if (progress >= 1) break;
    }
    if (done) done();
    Finish(flight, autoDestroy);
}

engine::Task<void> FlyObject::Explore(engine::Ref<engine::SceneObject> to, float range, float speed,
                                      std::function<void()> done, int flight) {
    engine::Transform& self = GetTransform();
    const float step = engine::Time::FixedDeltaTime();
    const engine::Vec3 r = RandomInsideUnitSphere();
    const engine::Vec3 axis = RandomInsideUnitSphere();
    // Taking the absolute value of y folds the lower half of the sphere upwards.
    const engine::Vec3 scatter = self.Position() + engine::Vec3{r.x * range, std::fabs(r.y) * range, r.z * range};

    for (float elapsed = 0;;) {
        elapsed += step;
        // Slows down while scattering: with steps of 0.02 s the factor is 0.9 at first and stays
        // at 0.5 from 0.1 s on.
        const float s = step * speed * std::clamp(1 - elapsed / 0.2f, 0.5f, 2.0f);
        const engine::Vec3 before = self.Position();
        self.SetPosition(engine::Vec3::MoveTowards(before, scatter, s));
        // Compares the squared distance before this move with the step length: at s = 0.25 the
        // scatter ends once the object was within 0.5 of the point.
        if ((before - scatter).SqrLength() < s) break;
        Spin(self, axis, 420 * step);
        co_await engine::NextFixedStep();
    }
    for (float elapsed = 0;;) {
        engine::SceneObject* target = to.Get();
        // Ends without callback or removal, leaving the object where it is.
        if (!target || target->IsDestroying()) co_return;
        const engine::Vec3 p = self.Position();
        const engine::Vec3 q = target->GetTransform().Position();
        elapsed += step;
        // Speeds up while homing, from half speed to three times speed at 0.6 s, so the object can
        // catch a target that moves away.
        const float s = step * speed * std::clamp(elapsed / 0.2f, 0.5f, 3.0f);
        self.SetPosition(engine::Vec3::MoveTowards(p, q, s));
        const float d = (p - q).SqrLength();
        // Shrinks by squared distance inside one unit: d = 0.5 gives scale 0.75, d = 0 gives 0.5.
        // The result replaces the object's own scale.
        if (d < 1) self.SetLocalScale(engine::Vec3::One() * (1 - 0.5f * std::clamp(1 - d, 0.0f, 1.0f)));
        if (d < s) break;
        Spin(self, axis, 420 * step);
        co_await engine::NextFixedStep();
    }
    // The callback runs before Finish, so it can start the next flight on this same component.
    if (done) done();
    Finish(flight, true);
}
