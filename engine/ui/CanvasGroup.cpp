/*
 * Combines the enabled groups on an object and its ancestors into one answer. The three queries
 * share WalkGroups, which decides how far up to go, and differ in what they gather. With no
 * enabled group the answers are 1 and true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/SceneObject.h"

namespace engine {

namespace {

// Calls fn(group) for each enabled group from `object` upwards until one ignores its parents or fn
// returns false.
template <class Fn>
void WalkGroups(const SceneObject& object, Fn&& fn) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        bool stop = false;
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            if (!fn(*g)) return;
            // Only noted here, so other groups on the same object still count before the walk
            // ends.
            stop |= g->ignoreParentGroups;
        }
        if (stop) return;
    }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const SceneObject& object) {
    float a = 1;
    WalkGroups(object, [&](CanvasGroup& g) {
        a *= g.alpha;
        return true;
    });
    return a;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    bool allowed = true;
    // The assignment's value is returned, so the first group that refuses ends the walk.
    WalkGroups(object, [&](CanvasGroup& g) { return allowed = g.interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject& object) {
    bool allowed = true;
    WalkGroups(object, [&](CanvasGroup& g) { return allowed = g.blocksRaycasts; });
    return allowed;
}

}  // namespace engine
