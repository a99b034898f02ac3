/*
 * Trigger callbacks set playerInRange, and Update runs the timer while it is set.
 */
#include "game/framework/TriggerArea_Progress.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

void TriggerArea_Progress::Update() {
    if (!playerInRange) return;
    timer += engine::Time::DeltaTime();
    if (timer <= fillTime) {
        // With a fillTime of 2, one second shows half a ring; zero avoids the division.
        if (engine::Image* fill = img_fill.Get()) fill->SetFillAmount(fillTime > 0 ? timer / fillTime : 1.f);
        return;
    }
    onFillDone.Invoke();
    // Cleared after the listeners run, so the next fill needs a new OnTriggerEnter.
    playerInRange = false;
    ResetFill();
}

void TriggerArea_Progress::OnTriggerEnter(engine::Collider& other) {
    if (other.Owner().CompareTag("Player")) playerInRange = true;
}

void TriggerArea_Progress::OnTriggerExit(engine::Collider& other) {
    if (!other.Owner().CompareTag("Player")) return;
    playerInRange = false;
    ResetFill();
}

void TriggerArea_Progress::ResetFill() {
    timer = 0;
    if (engine::Image* fill = img_fill.Get()) fill->SetFillAmount(0);
}
