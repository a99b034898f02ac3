/*
 * Turns linear progress into eased progress with one closed formula per curve and keeps no state
 * between calls. The in-out curves are two halves that meet at 0.5, so an edit to one half must
 * keep that joint.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace engine {

namespace {

constexpr float kBack = 1.70158f;
// The in-out form halves its dip, so it needs this larger factor to go about 0.1 past the ends, as
// the plain form does.
constexpr float kBackInOut = kBack * 1.525f;

float Cube(float v) { return v * v * v; }

}  // namespace

float EvaluateEase(Ease ease, float t) {
    // Also keeps the roots of the circular curves off negative numbers.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kPi * 0.5f);
        case Ease::OutSine: return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) * 0.5f;
        case Ease::InQuad: return t * t;
        case Ease::Default:
        case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t) * 0.5f;
        case Ease::InCubic: return Cube(t);
        case Ease::OutCubic: return 1.0f - Cube(1.0f - t);
        case Ease::InOutCubic: return t < 0.5f ? 4.0f * Cube(t) : 1.0f - Cube(2.0f - 2.0f * t) * 0.5f;
        case Ease::InBack: return (kBack + 1.0f) * Cube(t) - kBack * t * t;
        case Ease::OutBack: {
            // u runs from -1 to 0; at t = 0 the sum is 1 - (kBack + 1) + kBack = 0.
            float u = t - 1.0f;
            return 1.0f + (kBack + 1.0f) * Cube(u) + kBack * u * u;
        }
        case Ease::InOutBack: {
            float u = 2.0f * t;
            if (t < 0.5f) return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) * 0.5f;
            float v = u - 2.0f;
            return (v * v * ((kBackInOut + 1.0f) * v + kBackInOut) + 2.0f) * 0.5f;
        }
        case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) * 0.5f
                            : (std::sqrt(1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t)) + 1.0f) * 0.5f;
    }
    // Reached just by a value outside the enumerators, which then plays as linear.
    return t;
}

}  // namespace engine
