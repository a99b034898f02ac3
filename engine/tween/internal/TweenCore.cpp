/*
 * Turns elapsed time into the start, loop and end of a tween, leaving the values to the derived
 * class. Step and an enclosing sequence both go through GoTo, which starts the tween once its
 * delay is over and evaluates one loop position. User callbacks may kill the tween, so its state
 * is checked again after them.
 */
#include "engine/tween/internal/TweenCore.h"

#include <algorithm>
#include <cmath>

namespace engine::internal {

float TweenCore::Span() const { return delay + Duration() * static_cast<float>(std::max(loops, 1)); }

void TweenCore::Step(float dt) {
    if (paused || !IsActive()) return;
    GoTo(elapsed + dt);
}

void TweenCore::Start() {
    // Set first, so a completing Kill from onStart does not start the tween twice.
    begun = true;
    Begin();
    if (onStart) onStart();
}

void TweenCore::GoTo(float time) {
    if (!IsActive()) return;
    if (!TargetAlive()) {
        killed = true;
        return;
    }
    elapsed = time;
    if (time < delay) return;
    if (!begun) {
        Start();
        if (!IsActive()) return;
    }
    const float d = Duration();
    const float active = time - delay;
    const bool endless = loops < 0;
    const bool ended = d <= 0 || (!endless && active >= d * static_cast<float>(std::max(loops, 1)));
    float position = d;
    if (ended) {
        position = FinalPosition();
    } else {
        // With d = 2 and active = 2.5 the loop index is 1 and the position 0.5; a yoyo plays that
        // loop backwards, at 1.5.
        double loopIndex = std::floor(static_cast<double>(active) / d);
        position = active - static_cast<float>(loopIndex) * d;
        if (loopType == LoopType::Yoyo && std::fmod(loopIndex, 2.0) == 1.0) position = d - position;
    }
    Evaluate(std::clamp(position, 0.0f, std::max(d, 0.0f)));
    if (!IsActive()) return;
    if (onUpdate) onUpdate();
    if (!IsActive() || !ended) return;
    // Set before the callback, so a Kill made inside it does nothing.
    completed = true;
    if (onComplete) onComplete();
}

float TweenCore::FinalPosition() const {
    const float d = std::max(Duration(), 0.0f);
    // A yoyo with an even number of loops ends where it began.
    if (loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0) return 0;
    return d;
}

void TweenCore::Kill(bool complete) {
    if (!IsActive()) return;
    if (complete && TargetAlive()) {
        if (!begun) Start();
        if (IsActive()) {
            Evaluate(FinalPosition());
            if (IsActive() && onUpdate) onUpdate();
        }
        if (IsActive()) {
            completed = true;
            if (onComplete) onComplete();
        }
    }
    killed = true;
}

void TweenCore::Rewind() {
    // A killed tween stays killed: that flag is not reset.
    begun = false;
    completed = false;
    elapsed = 0;
}

int TweenCore::KillTarget(const ObjectLife* life, bool complete) {
    if (!IsActive() || target.get() != life) return 0;
    Kill(complete);
    return 1;
}

}  // namespace engine::internal
