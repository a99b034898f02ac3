/*
 * Builds tween cores from a getter, a setter, a mix function and a combine function, registers
 * them with the current tween manager and wraps them in handles. Transform factories go through
 * TransformTween, which ties the core to the owning object; most function-based ones go through
 * FunctionTween, which sets no target. Settings and control calls write straight to the shared
 * core, so every copy of a handle sees them, and on an empty handle they do nothing.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/internal/SequenceCore.h"
#include "engine/tween/internal/ShakeTween.h"
#include "engine/tween/internal/ValueTween.h"

namespace engine {

namespace {

using internal::ValueTween;

// Does not clamp t, so back eases carry through: from 0 to 10 at t = 1.1 gives 11.
template <class T>
T Mix(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}
Color MixColor(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }

// Slerp that keeps going past its ends, so overshooting eases overshoot rotations too.
Quat MixRotation(const Quat& a, const Quat& b, float t) {
    // The turn from a to b in a's own axes, which is why the result below multiplies a on the
    // right.
    Quat d = (a.Inverse() * b).Normalized();
    // q and -q are the same rotation, and a negative w means a turn of more than 180 degrees.
    // Flipping the sign picks the shorter way: 270 degrees becomes 90 the other way.
    if (d.w < 0) d = {-d.x, -d.y, -d.z, -d.w};
    float s = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // With almost no turn there is no usable axis, and the divisions by s below would blow up.
    if (s < 1e-7f) return a;
    // atan2 yields half the turn in radians, hence the doubling and the conversion to degrees. For
    // a 90 degree turn, t = 1.1 then rotates by 99.
    float angle = 2.0f * std::atan2(s, d.w) * kRad2Deg;
    return (a * Quat::AngleAxis(angle * t, {d.x / s, d.y / s, d.z / s})).Normalized();
}

template <class T>
T Add(const T& a, const T& b) {
    return a + b;
}
// Alpha is summed like the other channels, so a relative amount with a = 0 keeps the start's
// alpha.
Color AddColor(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
// The factor order makes `by` turn about the axes of `from`; swapped, it would turn about the
// outer axes.
Quat Turn(const Quat& from, const Quat& by) { return (from * by).Normalized(); }

// Each factory here ends in this call. The manager gets the core first, because the move leaves
// the local pointer empty.
Tween Launch(std::shared_ptr<internal::TweenCore> core) {
    TweenManager::Current().Add(core);
    return Tween(std::move(core));
}

// A tween of a transform property, reached through the object so a destroyed object ends it.
template <class T, class Get, class Set>
Tween TransformTween(Transform& transform, T to, float duration, Get get, Set set,
                     typename ValueTween<T>::Mix mix, typename ValueTween<T>::Combine combine) {
    // The getter and setter capture this Ref instead of the Transform reference, which would
    // dangle once the object is gone.
    Ref<SceneObject> object(&transform.Owner());
    auto core = std::make_shared<ValueTween<T>>(
        [object, get]() { return object ? get(object->GetTransform()) : T{}; },
        [object, set](const T& v) {
            if (object) set(object->GetTransform(), v);
        },
        to, duration, mix, combine);
    // SetTarget can replace this target later, so the object checks in the two functions above are
    // still needed.
    core->target = transform.Owner().Life();
    return Launch(std::move(core));
}

Tween PositionTween(Transform& t, Vec3 to, float duration) {
    return TransformTween<Vec3>(
        t, to, duration, [](Transform& tr) { return tr.Position(); },
        [](Transform& tr, const Vec3& v) { tr.SetPosition(v); }, &Mix<Vec3>, &Add<Vec3>);
}

Tween LocalPositionTween(Transform& t, Vec3 to, float duration) {
    return TransformTween<Vec3>(
        t, to, duration, [](Transform& tr) { return tr.LocalPosition(); },
        [](Transform& tr, const Vec3& v) { tr.SetLocalPosition(v); }, &Mix<Vec3>, &Add<Vec3>);
}

// One axis of a position; the other axes are read at every step, so tweens of different axes mix.
template <bool Local>
Tween AxisTween(Transform& t, int axis, float to, float duration) {
    auto read = [](Transform& tr) { return Local ? tr.LocalPosition() : tr.Position(); };
    // Axis 0 is x, 1 is y and any other value is z; the setter below must use the same mapping.
    auto pick = [axis](Vec3 v) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; };
    return TransformTween<float>(
        t, to, duration, [read, pick](Transform& tr) { return pick(read(tr)); },
        [read, axis](Transform& tr, const float& value) {
            // Reading afresh keeps what others wrote: if y went from 0 to 3 since the last step,
            // an x tween writes back 3, not 0.
            Vec3 p = read(tr);
            (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = value;
            if (Local)
                tr.SetLocalPosition(p);
            else
                tr.SetPosition(p);
        },
        &Mix<float>, &Add<float>);
}

template <class T>
Tween FunctionTween(std::function<T()> get, std::function<void(const T&)> set, T to, float duration,
                    typename ValueTween<T>::Mix mix, typename ValueTween<T>::Combine combine) {
    if (!get) get = [] { return T{}; };
    if (!set) set = [](const T&) {};
    return Launch(std::make_shared<ValueTween<T>>(std::move(get), std::move(set), to, duration, mix, combine));
}

}  // namespace

Tween::Tween(std::shared_ptr<internal::TweenCore> core) : core_(std::move(core)) {}

// [SECTION] factories

Tween Tween::Move(Transform& t, Vec3 to, float duration) { return PositionTween(t, to, duration); }
Tween Tween::MoveX(Transform& t, float to, float duration) { return AxisTween<false>(t, 0, to, duration); }
Tween Tween::MoveY(Transform& t, float to, float duration) { return AxisTween<false>(t, 1, to, duration); }
Tween Tween::MoveZ(Transform& t, float to, float duration) { return AxisTween<false>(t, 2, to, duration); }
Tween Tween::LocalMove(Transform& t, Vec3 to, float duration) { return LocalPositionTween(t, to, duration); }
Tween Tween::LocalMoveX(Transform& t, float to, float duration) { return AxisTween<true>(t, 0, to, duration); }
Tween Tween::LocalMoveY(Transform& t, float to, float duration) { return AxisTween<true>(t, 1, to, duration); }
Tween Tween::LocalMoveZ(Transform& t, float to, float duration) { return AxisTween<true>(t, 2, to, duration); }

// The end is normalized here because MixRotation and Turn work with unit quaternions; this also
// covers a relative amount.
Tween Tween::Rotate(Transform& t, Quat to, float duration) {
    return TransformTween<Quat>(
        t, to.Normalized(), duration, [](Transform& tr) { return tr.Rotation(); },
        [](Transform& tr, const Quat& q) { tr.SetRotation(q); }, &MixRotation, &Turn);
}

// The angles become a quaternion first, so whole turns are lost: from zero rotation, 270 degrees
// about one axis plays as 90 the other way, and 360 hardly moves.
Tween Tween::Rotate(Transform& t, Vec3 toEuler, float duration) { return Rotate(t, Quat::Euler(toEuler), duration); }

Tween Tween::LocalRotate(Transform& t, Quat to, float duration) {
    return TransformTween<Quat>(
        t, to.Normalized(), duration, [](Transform& tr) { return tr.LocalRotation(); },
        [](Transform& tr, const Quat& q) { tr.SetLocalRotation(q); }, &MixRotation, &Turn);
}

Tween Tween::LocalRotate(Transform& t, Vec3 toEuler, float duration) {
    return LocalRotate(t, Quat::Euler(toEuler), duration);
}

Tween Tween::LocalScale(Transform& t, Vec3 to, float duration) {
    return TransformTween<Vec3>(
        t, to, duration, [](Transform& tr) { return tr.LocalScale(); },
        [](Transform& tr, const Vec3& v) { tr.SetLocalScale(v); }, &Mix<Vec3>, &Add<Vec3>);
}

Tween Tween::LocalScale(Transform& t, float to, float duration) { return LocalScale(t, Vec3{to, to, to}, duration); }

// Each call draws from the manager's random stream, so adding or reordering shakes changes the
// swings of later ones.
Tween Tween::ShakeRotation(Transform& t, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    TweenManager& manager = TweenManager::Current();
    return Launch(std::make_shared<internal::ShakeTween>(t.Owner(), duration, strength, vibrato, randomness, fadeOut,
                                                       manager.NextRandom()));
}

Tween Tween::FloatTo(std::function<float()> get, std::function<void(float)> set, float to, float duration) {
    std::function<void(const float&)> setter;
    // Wrapped only when set: a lambda around an empty function would itself count as non-empty,
    // pass the check in FunctionTween and throw when called. The Vec2, Vec3 and Color factories do
    // the same.
    if (set) setter = [set = std::move(set)](const float& v) { set(v); };
    return FunctionTween<float>(std::move(get), std::move(setter), to, duration, &Mix<float>, &Add<float>);
}

Tween Tween::FloatFromTo(float from, float to, float duration, std::function<void(float)> set) {
    std::function<void(const float&)> setter = [](const float&) {};
    if (set) setter = [set = std::move(set)](const float& v) { set(v); };
    // Built here rather than through FunctionTween because SetFixedStart needs the concrete core,
    // not a handle. The no-op setter above therefore replaces FunctionTween's own check.
    auto core = std::make_shared<ValueTween<float>>([from] { return from; }, std::move(setter), to, duration,
                                                    &Mix<float>, &Add<float>);
    core->SetFixedStart(from);
    return Launch(std::move(core));
}

Tween Tween::Vec2To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration) {
    std::function<void(const Vec2&)> setter;
    if (set) setter = [set = std::move(set)](const Vec2& v) { set(v); };
    return FunctionTween<Vec2>(std::move(get), std::move(setter), to, duration, &Mix<Vec2>, &Add<Vec2>);
}

Tween Tween::Vec3To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration) {
    std::function<void(const Vec3&)> setter;
    if (set) setter = [set = std::move(set)](const Vec3& v) { set(v); };
    return FunctionTween<Vec3>(std::move(get), std::move(setter), to, duration, &Mix<Vec3>, &Add<Vec3>);
}

Tween Tween::ColorTo(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration) {
    std::function<void(const Color&)> setter;
    if (set) setter = [set = std::move(set)](const Color& v) { set(v); };
    return FunctionTween<Color>(std::move(get), std::move(setter), to, duration, &MixColor, &AddColor);
}

// [SECTION] settings

Tween& Tween::SetEase(Ease ease) {
    if (core_) core_->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // A negative delay counts as none.
    if (core_) core_->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::SetUpdateRealTime(bool realTime) {
    if (core_) core_->realTime = realTime;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (!core_) return *this;
    // Tested on the core, since a Sequence copied into a plain Tween handle still shares a
    // sequence core.
    if (dynamic_cast<internal::SequenceCore*>(core_.get())) {
        Log::Warning("Sequence: loops are not supported on sequences; ignored");
        return *this;
    }
    // Any negative count means forever and 0 plays once: -5 becomes -1, 0 becomes 1, 3 stays 3.
    core_->loops = loops < 0 ? -1 : std::max(loops, 1);
    core_->loopType = type;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (core_) core_->relative = relative;
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    // Replaces the earlier target, including the object that a transform factory set.
    if (core_) core_->target = target.Life();
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    // One slot per event: a second call replaces the first callback, and the same goes for
    // OnUpdate and OnComplete.
    if (core_) core_->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (core_) core_->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (core_) core_->onComplete = std::move(callback);
    return *this;
}

// [SECTION] control

void Tween::Kill(bool complete) {
    if (core_) core_->Kill(complete);
}

void Tween::Pause() {
    if (core_) core_->paused = true;
}

void Tween::Play() {
    if (core_) core_->paused = false;
}

void Tween::Restart() {
    // A killed core stays dead, while a finished one passes this check and can play again.
    if (!core_ || core_->killed) return;
    if (core_->parent) {
        Log::Warning("Tween: a tween inside a sequence is restarted with its sequence; ignored");
        return;
    }
    // The core is rewound and unpaused before it is added, so the manager never receives it in its
    // finished state.
    core_->Rewind();
    core_->paused = false;
    // A tween that is still running is already registered; adding it again would list it twice.
    if (!core_->inManager) TweenManager::Current().Add(core_);
}

bool Tween::IsActive() const { return core_ && core_->IsActive(); }
// IsActive comes first because it also covers the empty handle, for which core_->paused could not
// be read.
bool Tween::IsPlaying() const { return IsActive() && !core_->paused; }
bool Tween::IsComplete() const { return core_ && core_->completed; }
// An empty handle reads as 0 here and in Elapsed.
float Tween::Duration() const { return core_ ? core_->Duration() : 0.0f; }
float Tween::Elapsed() const { return core_ ? core_->elapsed : 0.0f; }

}  // namespace engine
