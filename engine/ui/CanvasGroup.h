#pragma once
// Alpha, interactivity and raycast blocking for an object and everything below it. Groups on the
// way up multiply their alpha and each can switch the other two off, up to a group that ignores
// its parents. A disabled group has no effect.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined effect of the groups on `object` and above it.
    static float EffectiveAlpha(const SceneObject& object);
    static bool AllowsInteraction(const SceneObject& object);
    static bool AllowsRaycasts(const SceneObject& object);
};

}  // namespace engine
