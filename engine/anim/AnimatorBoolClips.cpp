/*
 * Compares the animator's bool with the last value seen in LateUpdate and plays a clip only when
 * it flips.
 */
#include "engine/anim/AnimatorBoolClips.h"

#include "engine/core/SceneObject.h"

namespace engine {

void AnimatorBoolClips::Start() {
    if (!animator) animator = Ref<Animator>(Owner().TryGetComponent<Animator>());
    if (!animation) animation = Ref<Animation>(Owner().TryGetComponent<Animation>());
    last_ = Read();
}

// A missing animator or parameter reads as false, so the bool's first set to true counts as a
// flip.
bool AnimatorBoolClips::Read() const {
    const Animator* a = animator.Get();
    if (!a) return false;
    const AnimatorParameter* p = a->TryGetParameter(Animator::StringToHash(parameter));
    return p && p->boolValue;
}

void AnimatorBoolClips::LateUpdate() {
    const bool now = Read();
    if (now == last_) return;
    last_ = now;
    if (Animation* clips = animation.Get()) clips->Play(now ? whenTrue : whenFalse);
}

}  // namespace engine
