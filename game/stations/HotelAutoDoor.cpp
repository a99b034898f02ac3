/*
 * Opens and closes two door leaves by counting customer colliders inside the trigger. Start must
 * run first, because it looks up the layer the triggers compare with and records the closed
 * positions every slide is measured from.
 */
#include "game/stations/HotelAutoDoor.h"

#include "engine/data/Reflection.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "game/framework/GameLayers.h"

void HotelAutoDoor::Start() {
    customerLayer = GameLayers::NameToLayer("Customer");
    if (leftDoor) leftDoorClosedPosition = leftDoor->GetTransform().LocalPosition();
    if (rightDoor) rightDoorClosedPosition = rightDoor->GetTransform().LocalPosition();
}

void HotelAutoDoor::OnTriggerEnter(engine::Collider& other) {
    if (other.Owner().Layer() != customerLayer) return;
    // Only the step from 0 to 1 opens the door; a second customer raises the count to 2 without
    // restarting the slide.
    if (customerCount++ == 0)
        Slide(leftDoorClosedPosition.x - openDistance, rightDoorClosedPosition.x + openDistance, true);
}

void HotelAutoDoor::OnTriggerExit(engine::Collider& other) {
    // A leave without its entry (a customer placed inside, then gone) must not drive the count below 0.
    if (other.Owner().Layer() != customerLayer || customerCount == 0) return;
    // The old value is compared, so 2 to 1 keeps the door open and 1 to 0 closes it.
    if (customerCount-- == 1) Slide(leftDoorClosedPosition.x, rightDoorClosedPosition.x, false);
}

void HotelAutoDoor::Slide(float leftX, float rightX, bool opening) {
    const engine::Ease ease = opening ? engine::Ease::OutQuad : engine::Ease::InQuad;
    // Either leaf may be unset; the other still moves.
    for (auto [door, x] : {std::pair{leftDoor.Get(), leftX}, {rightDoor.Get(), rightX}}) {
        if (!door) continue;
        // A door still sliding the other way turns back from where it is.
        engine::TweenManager::Current().Kill(door->GetTransform());
        engine::Tween::LocalMoveX(door->GetTransform(), x, animationDuration).SetEase(ease);
    }
}

void HotelAutoDoor::Reflect(engine::Fields<HotelAutoDoor>& f) {
    f.Field("leftDoor", &HotelAutoDoor::leftDoor)
        .Field("rightDoor", &HotelAutoDoor::rightDoor)
        .Field("openDistance", &HotelAutoDoor::openDistance)
        .Field("animationDuration", &HotelAutoDoor::animationDuration);
}
