#pragma once
// Poses an object from an animator bool: when the bool turns true the `Animation` clip `whenTrue`
// plays, when it turns false `whenFalse` (a lid opening and closing, say). The bool's value at the
// first frame is taken as the pose the object was authored in.
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class AnimatorBoolClips : public Component {
public:
    Ref<Animator> animator;    // the animator read; the one on this object when not set
    Ref<Animation> animation;  // the clips played; the one on this object when not set
    std::string parameter;
    std::string whenTrue;
    std::string whenFalse;

    void Start() override;
    void LateUpdate() override;

private:
    bool Read() const;
    bool last_ = false;
};

}  // namespace engine
