#pragma once
// An animation state machine without clips: parameters (float, int, bool, trigger) by name or by hash,
// layers with weights, one current state per layer that Play switches at once and CrossFade over a
// time, and optional transitions that fire on parameters. Everything asked of it is also kept in a
// call record, so tests (and later a renderer) can read what the game did.
//
// Parameters come into being on their first set; a set of another type than the parameter's own is
// logged as a warning and ignored. A trigger stays set until ResetTrigger or a transition uses it.
// Time runs on the game clock, scaled by Speed(), in Update.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;  // empty while only its hash has been used
    int hash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float floatValue = 0;
    int intValue = 0;
    bool boolValue = false;  // bools and triggers
};

enum class AnimatorCallKind { SetFloat, SetInteger, SetBool, SetTrigger, ResetTrigger, SetLayerWeight, Play, CrossFade };

struct AnimatorCall {
    AnimatorCallKind kind;
    std::string name;  // parameter or state; empty when given by an unknown hash
    int hash = 0;
    float value = 0;   // the value set (bools and triggers: 1 or 0), or a layer weight
    int layer = 0;
    float duration = 0;  // cross-fades, seconds
};

struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less };
    int parameterHash = 0;
    Mode mode = Mode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string from;  // empty: from any state but `to`
    std::string to;
    std::vector<AnimatorCondition> conditions;  // all must hold; triggers among them are used up
    float duration = 0;                          // seconds
    int layer = 0;
};

class Animator : public Component {
public:
    // A stable 32-bit hash of a name (FNV-1a), the same in every run and build.
    static int StringToHash(std::string_view name);

    void Update() override;

    // [SECTION] parameters
    void SetFloat(std::string_view name, float value);
    void SetFloat(int hash, float value);
    void SetInteger(std::string_view name, int value);
    void SetInteger(int hash, int value);
    void SetBool(std::string_view name, bool value);
    void SetBool(int hash, bool value);
    void SetTrigger(std::string_view name);
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int hash);
    // The getters require the parameter (std::out_of_range otherwise); GetBool also reads triggers.
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int hash) const;
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int hash) const;
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int hash) const;
    const AnimatorParameter* TryGetParameter(int hash) const;
    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }

    // [SECTION] layers: layer 0 weighs 1 and the others 0 until set; weights are clamped to 0..1
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const;

    // [SECTION] states; layer -1 means layer 0
    void Play(std::string_view state, int layer = -1);
    void Play(int stateHash, int layer = -1);
    // A duration of 0 or less switches at once.
    void CrossFade(std::string_view state, float duration, int layer = -1);
    void CrossFade(int stateHash, float duration, int layer = -1);
    // During a cross-fade the current state is still the one being left.
    const std::string& CurrentStateName(int layer = 0) const;
    int CurrentStateHash(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    const std::string& NextStateName(int layer = 0) const;
    // Seconds spent in the current state.
    float StateTime(int layer = 0) const;
    // Makes a state's name known, so a Play by its hash can report the name.
    void AddState(std::string name);
    void AddTransition(AnimatorTransition transition);

    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    // The record of parameter, layer and state calls, kept only while recording is on (off by
    // default: a running game would grow it without bound).
    void SetRecordingCalls(bool on) { recordingCalls_ = on; }
    bool IsRecordingCalls() const { return recordingCalls_; }
    const std::vector<AnimatorCall>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }

private:
    struct Layer {
        float weight = 0;
        std::string state;
        int stateHash = 0;
        float stateTime = 0;
        std::string next;
        int nextHash = 0;
        float fadeDuration = 0;
        float fadeElapsed = 0;
        bool fading = false;
    };
    AnimatorParameter* Find(int hash);
    const AnimatorParameter* Find(int hash) const;
    AnimatorParameter* Prepare(int hash, std::string_view name, AnimatorParameterType type);
    const std::string& NameOf(int hash) const;
    Layer& LayerAt(int layer);
    const Layer* TryLayer(int layer) const;
    void Switch(Layer& l, int hash, float duration);
    bool Holds(const AnimatorCondition& c) const;
    void Record(AnimatorCallKind kind, int hash, std::string_view name, float value, int layer = 0, float duration = 0);

    std::vector<AnimatorParameter> parameters_;
    std::vector<Layer> layers_;
    std::vector<std::pair<int, std::string>> stateNames_;
    std::vector<AnimatorTransition> transitions_;
    std::vector<AnimatorCall> calls_;
    bool recordingCalls_ = false;
    float speed_ = 1;
};

}  // namespace engine
