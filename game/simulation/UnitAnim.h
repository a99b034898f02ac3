#pragma once
// The animator wrapper of characters and stations outside the simulation world. The animator is the
// first active one on the object or its children, looked up on first use and kept until replaced.
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class UnitAnim : public engine::Component {
public:
    static inline const int IS_MOVING_HASH = engine::Animator::StringToHash("IsMoving");
    static inline const int ENTERSIT_HASH = engine::Animator::StringToHash("EnterSit");
    static inline const int HAS_SERVED_HASH = engine::Animator::StringToHash("HasServed");
    static inline const int IS_WORKING_HASH = engine::Animator::StringToHash("IsWorking");
    static inline const int SET_EAT_HASH = engine::Animator::StringToHash("SitEat");
    static inline const int OPEN_DOOR_HASH = engine::Animator::StringToHash("Open");

    // Null when the object has no active animator.
    engine::Animator* Animator();
    void SetAnimator(engine::Animator* animator) { _animator.Reset(animator); }

    // Nothing without an animator; a cross-fade time of 0 plays at once.
    void Play(std::string_view state, float crossFade = 0, int layer = -1);
    void Play(int stateHash, float crossFade = 0, int layer = -1);
    // These need an animator: without one they throw std::logic_error.
    void SetLayerWeight(int layer, float weight);
    void SetBool(int hash, bool value);
    void SetBool(std::string_view name, bool value);
    // Nothing without an animator.
    void SetFloat(int hash, float value);
    void SetInt(int hash, int value);

private:
    engine::Animator& Required();

    engine::Ref<engine::Animator> _animator;
};
