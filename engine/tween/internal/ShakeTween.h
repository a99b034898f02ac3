#pragma once
// Shakes a local rotation: the object swings between random offsets about its starting rotation,
// weaker towards the end when fading, and settles exactly where it began.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/internal/TweenCore.h"

namespace engine::internal {

class ShakeTween final : public TweenCore {
public:
    // strength: the largest swing per axis in degrees; vibrato: swings per second; randomness: in
    // degrees, 0 swings strictly back and forth, 180 picks each swing freely.
    ShakeTween(SceneObject& object, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut,
               uint64_t seed);

    float Duration() const override { return duration_; }

protected:
    void Begin() override;
    void Evaluate(float position) override;

private:
    Ref<SceneObject> object_;
    float duration_;
    Vec3 strength_;
    int vibrato_;
    float randomness_;
    bool fadeOut_;
    uint64_t seed_;
    Quat start_;
    std::vector<Vec3> swings_;  // offsets in Euler degrees; the last is zero
};

}  // namespace engine::internal
