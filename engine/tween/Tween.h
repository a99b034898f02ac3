#pragma once
// A handle to a tween: a value moved from where it is when the tween starts (after its delay) to an
// end value over a duration, on game time or real time. Factories start the tween playing at the
// next tween update of the current application; settings are meant to be chained right after:
//   Tween::LocalScale(t, 1.0f, 0.3f).SetEase(Ease::OutBack).OnComplete([] { ... });
// A handle stays safe to use after its tween has finished or been killed: it then reads as not
// active and control calls do nothing (Restart plays a finished tween again).
// Tweens of transforms end, without completing, when their object is destroyed.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

class Object;
class Transform;

namespace internal {
class TweenCore;
}

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<internal::TweenCore> core);

    // [SECTION] factories of transform tweens (positions in world or parent space, angles in degrees)
    static Tween Move(Transform& transform, Vec3 to, float duration);
    static Tween MoveX(Transform& transform, float to, float duration);
    static Tween MoveY(Transform& transform, float to, float duration);
    static Tween MoveZ(Transform& transform, float to, float duration);
    static Tween LocalMove(Transform& transform, Vec3 to, float duration);
    static Tween LocalMoveX(Transform& transform, float to, float duration);
    static Tween LocalMoveY(Transform& transform, float to, float duration);
    static Tween LocalMoveZ(Transform& transform, float to, float duration);
    // Rotations take the shortest way. Relative: the end is the start turned by `to` about its own axes.
    static Tween Rotate(Transform& transform, Quat to, float duration);
    static Tween Rotate(Transform& transform, Vec3 toEuler, float duration);
    static Tween LocalRotate(Transform& transform, Quat to, float duration);
    static Tween LocalRotate(Transform& transform, Vec3 toEuler, float duration);
    static Tween LocalScale(Transform& transform, Vec3 to, float duration);
    static Tween LocalScale(Transform& transform, float to, float duration);
    // Swings the local rotation about its start and settles back on it. strength: largest swing per
    // axis (degrees); vibrato: swings per second; randomness: 0..180 degrees (0 strictly alternates).
    // The swings come from the tween manager's seeded random stream, so a run repeats exactly.
    static Tween ShakeRotation(Transform& transform, float duration, Vec3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);

    // [SECTION] factories of values reached through functions (use SetTarget to tie them to an object)
    static Tween FloatTo(std::function<float()> get, std::function<void(float)> set, float to, float duration);
    // From a fixed start, not the current value (e.g. counting a number up).
    static Tween FloatFromTo(float from, float to, float duration, std::function<void(float)> set);
    static Tween Vec2To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration);
    static Tween Vec3To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration);
    static Tween ColorTo(std::function<engine::Color()> get, std::function<void(engine::Color)> set,
                         engine::Color to, float duration);

    // [SECTION] settings: take effect when set before the tween starts
    Tween& SetEase(Ease ease);
    // Seconds to wait before starting; start values are read when the wait is over.
    Tween& SetDelay(float seconds);
    // Real (unscaled) time keeps running while the time scale is 0. Inside a sequence the
    // sequence's own setting counts.
    Tween& SetUpdateRealTime(bool realTime = true);
    // loops: how many times to play (-1: forever). Not available on sequences.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is an amount added to (for rotations: turned from) the start value.
    Tween& SetRelative(bool relative = true);
    // The tween ends, without completing, once `target` is destroyed; TweenManager::Kill(target)
    // reaches it.
    Tween& SetTarget(const Object& target);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);

    // [SECTION] control
    // Stops the tween; with `complete` it first jumps to its end value and calls OnComplete.
    void Kill(bool complete = false);
    void Pause();
    void Play();
    // Plays again from before its delay, reading start values anew when it starts; does nothing
    // after Kill or inside a sequence.
    void Restart();

    bool IsValid() const { return core_ != nullptr; }
    // Neither finished nor killed.
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;
    bool IsComplete() const;
    float Duration() const;
    // Seconds since the delay began.
    float Elapsed() const;

    const std::shared_ptr<internal::TweenCore>& Core() const { return core_; }

protected:
    std::shared_ptr<internal::TweenCore> core_;
};

}  // namespace engine
