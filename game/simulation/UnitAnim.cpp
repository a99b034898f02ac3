/*
 * Passes animation calls on to an animator found on the object or its children. When there is
 * none, Play, SetFloat and SetInt do nothing, while SetLayerWeight and both forms of SetBool throw
 * through Required. Callers that may lack an animator should test Animator() before those.
 */
#include "game/simulation/UnitAnim.h"

#include <stdexcept>

engine::Animator* UnitAnim::Animator() {
    // The search repeats while the link is empty, so an animator that appears later is still
    // found.
    if (!_animator) _animator.Reset(Owner().TryGetComponentInChildren<engine::Animator>());
    return _animator.Get();
}

engine::Animator& UnitAnim::Required() {
    if (engine::Animator* animator = Animator()) return *animator;
    throw std::logic_error("UnitAnim on '" + Owner().Name() + "' has no active animator");
}

void UnitAnim::Play(std::string_view state, float crossFade, int layer) {
    engine::Animator* animator = Animator();
    if (!animator) return;
    // Exactly 0 switches state at once; other values blend.
    if (crossFade != 0)
        animator->CrossFade(state, crossFade, layer);
    else
        animator->Play(state, layer);
}

void UnitAnim::Play(int stateHash, float crossFade, int layer) {
    engine::Animator* animator = Animator();
    if (!animator) return;
    if (crossFade != 0)
        animator->CrossFade(stateHash, crossFade, layer);
    else
        animator->Play(stateHash, layer);
}

void UnitAnim::SetLayerWeight(int layer, float weight) { Required().SetLayerWeight(layer, weight); }
void UnitAnim::SetBool(int hash, bool value) { Required().SetBool(hash, value); }
void UnitAnim::SetBool(std::string_view name, bool value) { Required().SetBool(name, value); }

void UnitAnim::SetFloat(int hash, float value) {
    if (engine::Animator* animator = Animator()) animator->SetFloat(hash, value);
}

void UnitAnim::SetInt(int hash, int value) {
    if (engine::Animator* animator = Animator()) animator->SetInteger(hash, value);
}
