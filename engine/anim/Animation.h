#pragma once
// A clip player: named clips of keyed transform curves (local position, rotation as Euler degrees,
// scale) on objects below the owner, played on game time once or looping. Each clip has a state
// (time, speed, enabled) that callers can rewind, sample and stop by name, so an effect can be put
// back to its first frame exactly.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/data/Reflection.h"

namespace engine {

enum class AnimationProperty { LocalPosition, LocalEulerAngles, LocalScale };
// Once stops at the end (the last frame stays); Loop starts over.
enum class AnimationWrapMode { Once, Loop };

struct AnimationKey {
    float time = 0;  // seconds from the clip's start
    Vec3 value;
    static void Reflect(Fields<AnimationKey>& f);
};

struct AnimationCurve {
    std::string path;  // the animated object below the owner; empty: the owner itself
    AnimationProperty property = AnimationProperty::LocalScale;
    std::vector<AnimationKey> keys;  // in time order; values between keys are linear
    Vec3 Evaluate(float time) const;
    static void Reflect(Fields<AnimationCurve>& f);
};

struct AnimationClip {
    std::string name;
    float length = 1;  // seconds
    AnimationWrapMode wrapMode = AnimationWrapMode::Once;
    std::vector<AnimationCurve> curves;
    static void Reflect(Fields<AnimationClip>& f);
};

struct AnimationState {
    std::string name;
    float time = 0;
    float speed = 1;
    bool enabled = false;  // advancing and applied at every frame
};

class Animation : public Component {
public:
    std::vector<AnimationClip> clips;

    void Awake() override;
    void Update() override;

    // Starts the clip from its start; false (and a warning) for a clip it does not have.
    bool Play(const std::string& name);
    bool IsPlaying(const std::string& name) const;
    bool IsPlaying() const;
    // Stops every state and rewinds it; the animated objects keep their pose.
    void Stop();
    // The state of a clip, or null.
    AnimationState* TryGetState(const std::string& name);
    // Applies every enabled state at its time now.
    void Sample();

private:
    void Apply(const AnimationClip& clip, float time);
    const AnimationClip* FindClip(const std::string& name) const;
    void EnsureStates();

    std::vector<AnimationState> states_;  // one per clip, same order
};

}  // namespace engine
