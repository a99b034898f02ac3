/*
 * Turns an arrow toward the first living point of a list and hides it when there is none or the
 * player is near. Other code adds and removes points; Update picks the target again on every
 * frame, so a removed or destroyed point gives way to the next one by itself.
 */
#include "game/tutorial/PlayerGuide.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Reflection.h"
#include "engine/ui/RectTransform.h"

namespace GameTutorial {

void PlayerGuide::Update() {
    if (!arrowUI) return;
    engine::SceneObject* point = CurrentTarget();
    // With no player assigned, distance and direction are taken from this object.
    const engine::Vec3 from = player ? player->GetTransform().Position() : GetTransform().Position();
    if (point) {
        const engine::Vec3 to = point->GetTransform().Position();
        // The length includes the height difference, and a distance of exactly minDistance hides
        // the arrow.
        if ((to - from).Length() > minDistance) {
            arrowUI->Owner().SetActive(true);
            // The angle is measured from +z toward +x and negated: a point straight along +x gives
            // atan2(d, 0) = 90 degrees, so yaw is -90.
            const float yaw = -std::atan2(to.x - from.x, to.z - from.z) * engine::kRad2Deg;
            arrowUI->GetTransform().SetRotation(engine::Quat::Euler(90, 180, yaw));
            return;
        }
    }
    arrowUI->Owner().SetActive(false);
}

void PlayerGuide::AddInteractionPoint(engine::SceneObject* point) {
    if (!point) return;
    for (const auto& listed : interactionPoints)
        if (listed.Get() == point) return;
    interactionPoints.emplace_back(point, engine::TrackGeneration::Yes);
}

void PlayerGuide::RemoveInteractionPoint(engine::SceneObject* point) {
    if (!point) return;
    auto it = std::find_if(interactionPoints.begin(), interactionPoints.end(),
                           [point](const engine::Ref<engine::SceneObject>& p) { return p.Get() == point; });
    // Erasing keeps the order of the rest, on which CurrentTarget's choice depends.
    if (it != interactionPoints.end()) interactionPoints.erase(it);
}

engine::SceneObject* PlayerGuide::CurrentTarget() const {
    for (const auto& point : interactionPoints)
        if (point) return point.Get();
    return nullptr;
}

void PlayerGuide::Reflect(engine::Fields<PlayerGuide>& f) {
    f.Field("arrowUI", &PlayerGuide::arrowUI)
        .Field("player", &PlayerGuide::player)
        .Field("minDistance", &PlayerGuide::minDistance);
}

}  // namespace GameTutorial
