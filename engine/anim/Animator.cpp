/*
 * Setters and state calls take effect on parameters and layers at once, while Update moves time
 * on, finishes cross-fades and lets transitions fire. Names are turned into hashes, so calls by
 * name and calls by hash meet in the same parameter and state lists. Prepare finds or creates a
 * parameter for the setters, LayerAt creates layers on demand, and Switch starts the state change
 * for Play, CrossFade and transitions alike. The const readers go through Find and TryLayer, which
 * create nothing.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

const char* TypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float: return "Float";
        case AnimatorParameterType::Int: return "Int";
        case AnimatorParameterType::Bool: return "Bool";
        case AnimatorParameterType::Trigger: return "Trigger";
    }
    return "";
}

// One lasting empty string, so that functions returning a const reference have something to refer
// to when there is no layer or name.
const std::string kEmpty;

}  // namespace

int Animator::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;
    // Reading bytes as unsigned keeps characters above 127 from being sign-extended, which would
    // change the hash between platforms. The multiplication wraps modulo 2^32 by design.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::Update() {
    // With no layer and no transition there is nothing to advance; the first of either wakes the hook.
    if (layers_.empty() && transitions_.empty()) {
        SleepLoopHook(1);
        return;
    }
    float dt = Time::DeltaTime() * speed_;
    for (Layer& l : layers_) {
        l.stateTime += dt;
        if (!l.fading) continue;
        l.fadeElapsed += dt;
        if (l.fadeElapsed >= l.fadeDuration) {
            l.state = l.next;
            l.stateHash = l.nextHash;
            // The new state's time counts from the start of the fade, not its end: with a 0.25 s
            // fade and steps of 0.1 s, the third step ends it with stateTime at about 0.3.
            l.stateTime = l.fadeElapsed;
            l.next.clear();
            l.nextHash = 0;
            l.fading = false;
        }
    }
    // Transitions are tried in the order they were added. One that starts a fade blocks the later
    // ones on its layer; one without a duration changes the state at once, so a later one leaving
    // that state can fire in the same pass.
    for (const AnimatorTransition& t : transitions_) {
        Layer& l = LayerAt(t.layer);
        // Skipping a layer already in the target state keeps a transition from any state from
        // restarting it every frame.
        if (l.fading || l.state == t.to || (!t.from.empty() && l.state != t.from)) continue;
        if (!std::all_of(t.conditions.begin(), t.conditions.end(), [this](auto& c) { return Holds(c); })) continue;
        // Triggers are cleared only once all conditions have held, so a transition that fails
        // leaves them set. Transitions later in this pass already see them cleared.
        for (const AnimatorCondition& c : t.conditions)
            if (AnimatorParameter* p = Find(c.parameterHash); p && p->type == AnimatorParameterType::Trigger)
                p->boolValue = false;
        Switch(l, StringToHash(t.to), t.duration);
    }
}

// [SECTION] parameters

AnimatorParameter* Animator::Find(int hash) {
    for (auto& p : parameters_)
        if (p.hash == hash) return &p;
    return nullptr;
}

const AnimatorParameter* Animator::Find(int hash) const {
    for (auto& p : parameters_)
        if (p.hash == hash) return &p;
    return nullptr;
}

// The pointer leads into parameters_, so it may dangle once a set adds another parameter.
const AnimatorParameter* Animator::TryGetParameter(int hash) const { return Find(hash); }

// Finds the parameter for a setter or creates it with the given type. Returns null after a warning
// when it exists with another type, and the setter then leaves the value alone.
AnimatorParameter* Animator::Prepare(int hash, std::string_view name, AnimatorParameterType type) {
    AnimatorParameter* p = Find(hash);
    if (!p) {
        parameters_.push_back({std::string(name), hash, type});
        return &parameters_.back();
    }
    // A parameter first set by hash has no name; the first set by name fills it in.
    if (p->name.empty()) p->name = std::string(name);
    if (p->type != type) {
        std::string label = p->name.empty() ? std::to_string(hash) : p->name;
        Log::Warning("Animator '" + Name() + "': parameter '" + label + "' is a " + TypeName(p->type) +
                     ", not a " + TypeName(type));
        return nullptr;
    }
    return p;
}

// Does nothing unless recording is on. The setters call it whether or not Prepare accepts the
// type, so a rejected set is recorded too.
void Animator::Record(AnimatorCallKind kind, int hash, std::string_view name, float value, int layer,
                      float duration) {
    if (!recordingCalls_) return;
    calls_.push_back({kind, std::string(name), hash, value, layer, duration});
}

void Animator::SetFloat(std::string_view name, float value) {
    int hash = StringToHash(name);
    Record(AnimatorCallKind::SetFloat, hash, name, value);
    if (auto* p = Prepare(hash, name, AnimatorParameterType::Float)) p->floatValue = value;
}

void Animator::SetFloat(int hash, float value) {
    // Prepare runs before Record here, the other way round from the overload by name, because the
    // name to record comes from the parameter found.
    auto* p = Prepare(hash, {}, AnimatorParameterType::Float);
    Record(AnimatorCallKind::SetFloat, hash, p ? p->name : kEmpty, value);
    if (p) p->floatValue = value;
}

void Animator::SetInteger(std::string_view name, int value) {
    int hash = StringToHash(name);
    // The record holds values as float, so integers beyond 2^24 in magnitude may be rounded there;
    // the parameter keeps the exact int.
    Record(AnimatorCallKind::SetInteger, hash, name, static_cast<float>(value));
    if (auto* p = Prepare(hash, name, AnimatorParameterType::Int)) p->intValue = value;
}

void Animator::SetInteger(int hash, int value) {
    auto* p = Prepare(hash, {}, AnimatorParameterType::Int);
    Record(AnimatorCallKind::SetInteger, hash, p ? p->name : kEmpty, static_cast<float>(value));
    if (p) p->intValue = value;
}

void Animator::SetBool(std::string_view name, bool value) {
    int hash = StringToHash(name);
    Record(AnimatorCallKind::SetBool, hash, name, value ? 1.0f : 0.0f);
    if (auto* p = Prepare(hash, name, AnimatorParameterType::Bool)) p->boolValue = value;
}

void Animator::SetBool(int hash, bool value) {
    auto* p = Prepare(hash, {}, AnimatorParameterType::Bool);
    Record(AnimatorCallKind::SetBool, hash, p ? p->name : kEmpty, value ? 1.0f : 0.0f);
    if (p) p->boolValue = value;
}

void Animator::SetTrigger(std::string_view name) {
    int hash = StringToHash(name);
    Record(AnimatorCallKind::SetTrigger, hash, name, 1);
    if (auto* p = Prepare(hash, name, AnimatorParameterType::Trigger)) p->boolValue = true;
}

void Animator::SetTrigger(int hash) {
    auto* p = Prepare(hash, {}, AnimatorParameterType::Trigger);
    Record(AnimatorCallKind::SetTrigger, hash, p ? p->name : kEmpty, 1);
    if (p) p->boolValue = true;
}

void Animator::ResetTrigger(std::string_view name) {
    int hash = StringToHash(name);
    Record(AnimatorCallKind::ResetTrigger, hash, name, 0);
    if (auto* p = Prepare(hash, name, AnimatorParameterType::Trigger)) p->boolValue = false;
}

void Animator::ResetTrigger(int hash) {
    auto* p = Prepare(hash, {}, AnimatorParameterType::Trigger);
    Record(AnimatorCallKind::ResetTrigger, hash, p ? p->name : kEmpty, 0);
    if (p) p->boolValue = false;
}

float Animator::GetFloat(int hash) const {
    const AnimatorParameter* p = Find(hash);
    // A parameter of another type counts as missing; an int is not converted.
    if (!p || p->type != AnimatorParameterType::Float)
        throw std::out_of_range("Animator '" + Name() + "' has no float parameter " + std::to_string(hash));
    return p->floatValue;
}

int Animator::GetInteger(int hash) const {
    const AnimatorParameter* p = Find(hash);
    if (!p || p->type != AnimatorParameterType::Int)
        throw std::out_of_range("Animator '" + Name() + "' has no integer parameter " + std::to_string(hash));
    return p->intValue;
}

bool Animator::GetBool(int hash) const {
    const AnimatorParameter* p = Find(hash);
    if (!p || (p->type != AnimatorParameterType::Bool && p->type != AnimatorParameterType::Trigger))
        throw std::out_of_range("Animator '" + Name() + "' has no bool parameter " + std::to_string(hash));
    return p->boolValue;
}

// [SECTION] layers

Animator::Layer& Animator::LayerAt(int layer) {
    if (layer < 0) throw std::out_of_range("Animator '" + Name() + "' has no layer " + std::to_string(layer));
    // Update puts the hook to sleep while there are no layers or transitions, so the first layer
    // has to wake it.
    if (layers_.empty()) WakeLoopHook(1);
    while (static_cast<int>(layers_.size()) <= layer) {
        layers_.emplace_back();
        if (layers_.size() == 1) layers_.back().weight = 1;
    }
    return layers_[layer];
}

const Animator::Layer* Animator::TryLayer(int layer) const {
    return layer >= 0 && layer < static_cast<int>(layers_.size()) ? &layers_[layer] : nullptr;
}

void Animator::SetLayerWeight(int layer, float weight) {
    LayerAt(layer).weight = std::clamp(weight, 0.0f, 1.0f);
    // The record keeps the weight as asked for: 1.5 is stored in the layer as 1 but recorded as
    // 1.5.
    Record(AnimatorCallKind::SetLayerWeight, 0, {}, weight, layer);
}

float Animator::GetLayerWeight(int layer) const {
    if (const Layer* l = TryLayer(layer)) return l->weight;
    // A layer not yet created reports the weight LayerAt would give it.
    return layer == 0 ? 1.0f : 0.0f;
}

// [SECTION] states

void Animator::AddState(std::string name) {
    int hash = StringToHash(name);
    for (auto& [h, n] : stateNames_)
        if (h == hash) return;
    stateNames_.emplace_back(hash, std::move(name));
}

void Animator::AddTransition(AnimatorTransition transition) {
    // Both names are registered before the transition is moved from, since Update switches by hash
    // and Switch looks the name up again.
    if (!transition.from.empty()) AddState(transition.from);
    AddState(transition.to);
    transitions_.push_back(std::move(transition));
    WakeLoopHook(1);
}

// Gives an empty string for a hash that no AddState has registered; the layer then holds the hash
// with an empty state name.
const std::string& Animator::NameOf(int hash) const {
    for (auto& [h, n] : stateNames_)
        if (h == hash) return n;
    return kEmpty;
}

void Animator::Switch(Layer& l, int hash, float duration) {
    // An immediate switch also drops a fade in progress, and switching to the current state
    // restarts its time.
    if (duration <= 0) {
        l.state = NameOf(hash);
        l.stateHash = hash;
        l.stateTime = 0;
        l.fading = false;
        l.next.clear();
        l.nextHash = 0;
        return;
    }
    // The current state and its time are left as they are, so time keeps running during the fade.
    // A new fade in the middle of another replaces the target and starts again from zero.
    l.next = NameOf(hash);
    l.nextHash = hash;
    l.fadeDuration = duration;
    l.fadeElapsed = 0;
    l.fading = true;
}

void Animator::Play(std::string_view state, int layer) {
    // Registering the name first lets the overload by hash find it for the layer and the record.
    AddState(std::string(state));
    Play(StringToHash(state), layer);
}

void Animator::Play(int stateHash, int layer) {
    // Any negative layer becomes 0 here, so LayerAt does not throw for it.
    int index = std::max(layer, 0);
    Switch(LayerAt(index), stateHash, 0);
    Record(AnimatorCallKind::Play, stateHash, NameOf(stateHash), 0, index);
}

void Animator::CrossFade(std::string_view state, float duration, int layer) {
    AddState(std::string(state));
    CrossFade(StringToHash(state), duration, layer);
}

void Animator::CrossFade(int stateHash, float duration, int layer) {
    int index = std::max(layer, 0);
    Switch(LayerAt(index), stateHash, duration);
    Record(AnimatorCallKind::CrossFade, stateHash, NameOf(stateHash), 0, index, duration);
}

const std::string& Animator::CurrentStateName(int layer) const {
    const Layer* l = TryLayer(layer);
    return l ? l->state : kEmpty;
}

int Animator::CurrentStateHash(int layer) const {
    const Layer* l = TryLayer(layer);
    return l ? l->stateHash : 0;
}

bool Animator::IsInTransition(int layer) const {
    const Layer* l = TryLayer(layer);
    return l && l->fading;
}

const std::string& Animator::NextStateName(int layer) const {
    const Layer* l = TryLayer(layer);
    return l ? l->next : kEmpty;
}

float Animator::StateTime(int layer) const {
    const Layer* l = TryLayer(layer);
    return l ? l->stateTime : 0;
}

bool Animator::Holds(const AnimatorCondition& c) const {
    const AnimatorParameter* p = Find(c.parameterHash);
    // An unknown parameter fails every mode, IfNot included: it must have been set once before a
    // condition on it can hold.
    if (!p) return false;
    // All types are compared as float, with bools and triggers as 1 or 0. Greater and Less are
    // strict: an int of 3 against a threshold of 3 satisfies neither.
    float v = p->type == AnimatorParameterType::Float ? p->floatValue
              : p->type == AnimatorParameterType::Int ? static_cast<float>(p->intValue)
                                                      : (p->boolValue ? 1.0f : 0.0f);
    switch (c.mode) {
        case AnimatorCondition::Mode::If: return v != 0;
        case AnimatorCondition::Mode::IfNot: return v == 0;
        case AnimatorCondition::Mode::Greater: return v > c.threshold;
        case AnimatorCondition::Mode::Less: return v < c.threshold;
    }
    return false;
}

}  // namespace engine
