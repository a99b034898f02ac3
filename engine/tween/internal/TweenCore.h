#pragma once
// The shared state behind a Tween handle. Value tweens, shakes and sequences derive from it; the
// manager and sequences drive it by time, handles read and steer it. Not for use outside the module.
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine::internal {

class TweenCore {
public:
    virtual ~TweenCore() = default;

    // [SECTION] settings, fixed before the tween starts
    Ease ease = Ease::Default;
    float delay = 0;
    bool realTime = false;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    std::function<void()> onStart, onUpdate, onComplete;
    // The tween ends, without completing, once this object is destroyed.
    std::shared_ptr<ObjectLife> target;

    // [SECTION] state
    TweenCore* parent = nullptr;  // the sequence that owns it
    bool inManager = false;
    bool paused = false;
    bool begun = false;
    bool completed = false;
    bool killed = false;
    float elapsed = 0;  // seconds since the delay began

    bool IsActive() const { return !completed && !killed; }
    bool TargetAlive() const { return !target || target->alive; }
    // One loop, without the delay.
    virtual float Duration() const = 0;
    // The time taken inside a sequence: the delay and every loop (an endless tween counts once).
    float Span() const;

    // Advances a top-level tween by `dt` seconds.
    void Step(float dt);
    // Shows the tween at `time` seconds after its delay began. Time only moves forward.
    void GoTo(float time);
    // Stops for good; with `complete` it first jumps to its end and calls OnComplete.
    void Kill(bool complete);
    // Back to before its delay; start values are read again when it next starts.
    virtual void Rewind();
    // Kills this tween, or the tweens inside it, acting on `life`. Returns how many.
    virtual int KillTarget(const ObjectLife* life, bool complete);

protected:
    // Reads the start values.
    virtual void Begin() = 0;
    // Shows the tween `position` seconds into one loop, position in [0, Duration()].
    virtual void Evaluate(float position) = 0;

private:
    void Start();
    float FinalPosition() const;
};

}  // namespace engine::internal
