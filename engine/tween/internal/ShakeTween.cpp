/*
 * Turns a seed into a list of rotation offsets when the shake starts, then blends from one to the
 * next as time passes. Begin must run before Evaluate, which needs the starting rotation and a
 * non-empty list. Each Begin restarts from the stored seed, so a rewound shake repeats its swings.
 */
#include "engine/tween/internal/ShakeTween.h"

#include <algorithm>
#include <cmath>

namespace engine::internal {

namespace {

// splitmix64: small, and the same sequence on every platform for a given seed.
uint64_t NextBits(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Uniform in [-1, 1].
float NextSigned(uint64_t& state) {
    // The top 53 bits fill a double exactly, giving [0, 1) before it is stretched to the signed
    // range.
    return static_cast<float>(static_cast<double>(NextBits(state) >> 11) / 9007199254740992.0 * 2.0 - 1.0);
}

}  // namespace

ShakeTween::ShakeTween(SceneObject& object, float duration, Vec3 strength, int vibrato, float randomness,
                       bool fadeOut, uint64_t seed)
    : object_(&object), duration_(duration), strength_(strength), vibrato_(std::max(vibrato, 1)),
      randomness_(std::clamp(randomness, 0.0f, 180.0f)), fadeOut_(fadeOut), seed_(seed) {
    ease = Ease::Linear;
    target = object.Life();
}

void ShakeTween::Begin() {
    start_ = object_ ? object_->GetTransform().LocalRotation() : Quat::Identity();
    // At least one swing plus the closing zero, which also keeps count - 1 above zero below.
    // Vibrato 10 over 0.5 s gives 5 entries: 4 swings fading by 1, 0.75, 0.5, 0.25, then zero.
    int count = std::max(2, static_cast<int>(std::lround(vibrato_ * duration_)));
    uint64_t state = seed_;
    swings_.assign(static_cast<size_t>(count), Vec3{});
    for (int i = 0; i + 1 < count; ++i) {
        float fade = fadeOut_ ? 1.0f - static_cast<float>(i) / static_cast<float>(count - 1) : 1.0f;
        float side = i % 2 == 0 ? 1.0f : -1.0f;
        auto axis = [&](float s) { return s * fade * side * std::cos(NextSigned(state) * randomness_ * kDeg2Rad); };
        swings_[i] = {axis(strength_.x), axis(strength_.y), axis(strength_.z)};
    }
}

void ShakeTween::Evaluate(float position) {
    SceneObject* object = object_.Get();
    if (!object) return;
    float t = duration_ > 0 ? EvaluateEase(ease, position / duration_) : 1.0f;
    // With 5 entries, t = 0.5 gives u = 2.5: halfway from entry 1 to entry 2.
    float u = t * static_cast<float>(swings_.size());
    size_t index = std::min(static_cast<size_t>(u), swings_.size() - 1);
    float frac = std::clamp(u - static_cast<float>(index), 0.0f, 1.0f);
    if (t >= 1.0f) frac = 1.0f;
    Vec3 from = index == 0 ? Vec3{} : swings_[index - 1];
    Vec3 offset = Vec3::Lerp(from, swings_[index], frac);
    object->GetTransform().SetLocalRotation(start_ * Quat::Euler(offset));
}

}  // namespace engine::internal
