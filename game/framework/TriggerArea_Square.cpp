/*
 * Trigger callbacks scale the zone between oriScale, captured in Start, and its enlarged size, and
 * report each accepted change to onPlayerEnter.
 */
#include "game/framework/TriggerArea_Square.h"

#include "engine/physics/Collider.h"
#include "game/simulation/Player.h"

void TriggerArea_Square::Start() { oriScale = GetTransform().LocalScale(); }

void TriggerArea_Square::OnTriggerEnter(engine::Collider& other) {
    if (!other.Owner().CompareTag("Player") || !Player::AllowInteractive()) return;
    // Repeated enters do not restart the tween, but each is still reported.
    if (!isScaleing) {
        isScaleing = true;
        ScaleTo(oriScale * scaleMul);
    }
    onPlayerEnter.Invoke(true);
}

void TriggerArea_Square::OnTriggerExit(engine::Collider& other) {
    if (!other.Owner().CompareTag("Player")) return;
    // False when the enter was ignored: the size never changed, so only the leave is reported.
    if (isScaleing) {
        isScaleing = false;
        ScaleTo(oriScale);
    }
    onPlayerEnter.Invoke(false);
}

void TriggerArea_Square::ScaleTo(engine::Vec3 scale) {
    // The newer tween wins; two running at once would fight over the scale.
    scaling_.Kill();
    scaling_ = engine::Tween::LocalScale(GetTransform(), scale, 0.3f).SetEase(engine::Ease::Linear).SetTarget(Owner());
}
