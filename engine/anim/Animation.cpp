/*
 * Plays keyed clips by writing interpolated values into the local transforms of the owner and its
 * children. Each frame, Update advances the enabled states and passes their times to Apply, which
 * evaluates every curve of the clip. States and clips are matched by index, so methods that walk
 * both call EnsureStates first. Several clips can run at once; they are applied in list order, so
 * the later one wins where two drive the same property.
 */
#include "engine/anim/Animation.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace engine {

// Times before the first key or after the last hold that key's value. In between, keys at 1 s and
// 3 s with values 0 and 10 give t = 0.25 at 1.5 s, hence 2.5. A curve without keys yields a
// default Vec3.
Vec3 AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const AnimationKey& a = keys[i - 1];
        const AnimationKey& b = keys[i];
        // The first key not earlier than the time ends the segment, which relies on time order.
        // Two keys at the same time make a step: the earlier holds at that instant, the later just
        // after it.
        if (time > b.time) continue;
        const float span = b.time - a.time;
        const float t = span > 0 ? (time - a.time) / span : 1.0f;
        return a.value + (b.value - a.value) * t;
    }
    return keys.back().value;
}

void Animation::Awake() { EnsureStates(); }

void Animation::Update() {
    EnsureStates();
    const float dt = Time::DeltaTime();
    for (size_t i = 0; i < states_.size(); ++i) {
        AnimationState& state = states_[i];
        if (!state.enabled) continue;
        const AnimationClip& clip = clips[i];
        state.time += dt * state.speed;
        // The pose is set at exactly the clip's length, so a long frame that overshoots still ends
        // on the final values. The state then rewinds, so its time reads 0 after the end, not the
        // length.
        if (clip.wrapMode == AnimationWrapMode::Once && state.time >= clip.length) {
            Apply(clip, clip.length);
            state.enabled = false;
            state.time = 0;
            continue;
        }
        // A looping state's time keeps growing; only Apply wraps it.
        Apply(clip, state.time);
    }
}

bool Animation::Play(const std::string& name) {
    EnsureStates();
    AnimationState* state = TryGetState(name);
    if (!state) {
        Log::Warning("Animation on '" + Owner().Name() + "': no clip named '" + name + "'");
        return false;
    }
    state->time = 0;
    state->enabled = true;
    // Shows the first frame at once instead of at the next Update. Other running clips are not
    // stopped, and the state's speed stays as it was. The unchecked dereference relies on clips
    // keeping the names their states were made from.
    Apply(*FindClip(name), 0);
    return true;
}

// Being const, this cannot build the states, so it answers false until they exist.
bool Animation::IsPlaying(const std::string& name) const {
    for (const AnimationState& state : states_)
        if (state.name == name) return state.enabled;
    return false;
}

bool Animation::IsPlaying() const {
    for (const AnimationState& state : states_)
        if (state.enabled) return true;
    return false;
}

void Animation::Stop() {
    for (AnimationState& state : states_) {
        state.enabled = false;
        state.time = 0;
    }
}

// The pointer refers into the states_ vector, so it must not be kept across a change in the number
// of clips, which rebuilds that vector.
AnimationState* Animation::TryGetState(const std::string& name) {
    EnsureStates();
    for (AnimationState& state : states_)
        if (state.name == name) return &state;
    return nullptr;
}

// Moves no time forward, so a caller can set a state's time and see that pose immediately.
// Disabled states are skipped.
void Animation::Sample() {
    EnsureStates();
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].enabled) Apply(clips[i], states_[i].time);
}

void Animation::Apply(const AnimationClip& clip, float time) {
    const float length = clip.length > 0 ? clip.length : 0;
    float t = time;
    // With a length of 2, a time of 5.5 becomes 1.5, and exactly 2 becomes 0, the first frame. A
    // length of zero or less skips the wrap, as fmod by zero gives NaN.
    if (clip.wrapMode == AnimationWrapMode::Loop && length > 0) t = std::fmod(time, length);
    for (const AnimationCurve& curve : clip.curves) {
        SceneObject* target = curve.path.empty() ? &Owner() : Owner().FindChild(curve.path);
        // A path that finds no child drops just this curve; the rest of the clip still plays.
        if (!target) continue;
        const Vec3 value = curve.Evaluate(t);
        Transform& transform = target->GetTransform();
        switch (curve.property) {
            case AnimationProperty::LocalPosition: transform.SetLocalPosition(value); break;
            case AnimationProperty::LocalEulerAngles: transform.SetLocalEulerAngles(value); break;
            case AnimationProperty::LocalScale: transform.SetLocalScale(value); break;
        }
    }
}

const AnimationClip* Animation::FindClip(const std::string& name) const {
    for (const AnimationClip& clip : clips)
        if (clip.name == name) return &clip;
    return nullptr;
}

void Animation::EnsureStates() {
    // Clips are data set before the object wakes; states follow them one to one.
    if (states_.size() == clips.size()) return;
    // A rebuild discards times, speeds and enabled flags, so every clip is stopped afterwards.
    states_.clear();
    for (const AnimationClip& clip : clips) states_.push_back({clip.name});
}

void AnimationKey::Reflect(Fields<AnimationKey>& f) { f.Field("time", &AnimationKey::time).Field("value", &AnimationKey::value); }

void AnimationCurve::Reflect(Fields<AnimationCurve>& f) {
    f.Field("path", &AnimationCurve::path).Field("property", &AnimationCurve::property).Field("keys", &AnimationCurve::keys);
}

void AnimationClip::Reflect(Fields<AnimationClip>& f) {
    f.Field("name", &AnimationClip::name)
        .Field("length", &AnimationClip::length)
        .Field("wrapMode", &AnimationClip::wrapMode)
        .Field("curves", &AnimationClip::curves);
}

}  // namespace engine
