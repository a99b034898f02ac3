#pragma once
// The arrow near the player that turns toward the first of a list of points (a sleeping customer's
// wake-up marker) while the player is farther than a minimum distance from it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/SceneObject.h"

namespace engine {
template <class T>
class Fields;
class RectTransform;
}  // namespace engine

namespace GameTutorial {

class PlayerGuide : public engine::Component {
public:
    engine::Ref<engine::RectTransform> arrowUI;
    engine::Ref<engine::SceneObject> player;
    // In insertion order; a destroyed point stays listed but is skipped.
    std::vector<engine::Ref<engine::SceneObject>> interactionPoints;
    float minDistance = 2;  // the arrow hides within this distance

    void Update() override;

    // Null and already listed points are ignored.
    void AddInteractionPoint(engine::SceneObject* point);
    void RemoveInteractionPoint(engine::SceneObject* point);
    // The first listed point that still exists, or null.
    engine::SceneObject* CurrentTarget() const;

    static void Reflect(engine::Fields<PlayerGuide>& f);
};

}  // namespace GameTutorial
