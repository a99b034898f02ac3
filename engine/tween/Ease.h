#pragma once
// Easing curves: each maps the linear progress t in [0, 1] to eased progress, 0 at t = 0 and 1 at
// t = 1. The back curves leave [0, 1] on the way (undershoot or overshoot).
namespace engine {

enum class Ease {
    Default,  // the curve a tween gets when none is set: OutQuad
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InCirc,
    OutCirc,
    InOutCirc,
};

// Eased progress for `t`; t is clamped to [0, 1].
float EvaluateEase(Ease ease, float t);

}  // namespace engine
