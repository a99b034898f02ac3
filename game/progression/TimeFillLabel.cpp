/*
 * The trigger callbacks raise and lower a presence flag, and Update turns frame time into slider
 * progress while it is up.
 */
#include "game/progression/TimeFillLabel.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

void TimeFillLabel::Update() {
    if (!onPlayerInRange) return;
    currentTimer += engine::Time::DeltaTime();
    // A FillTime of 0 or less shows a full bar instead of dividing by it.
    SetProgress(FillTime > 0 ? currentTimer / FillTime : 1);
    // The timer is kept when full, so standing on a full label fires nothing more.
    if (currentTimer > FillTime) {
        // Lowered before the listeners run; in this class only another trigger entry raises it
        // again.
        onPlayerInRange = false;
        onFillDone.Invoke();
    }
}

void TimeFillLabel::OnTriggerEnter(engine::Collider& other) {
    if (IsActive && other.Owner().CompareTag("Player")) onPlayerInRange = true;
}

void TimeFillLabel::OnTriggerExit(engine::Collider& other) {
    if (!other.Owner().CompareTag("Player")) return;
    onPlayerInRange = false;
    currentTimer = 0;
    SetProgress(0);
}

void TimeFillLabel::SetActive(bool active) {
    IsActive = active;
    if (visiableObj) visiableObj->SetActive(active);
}

void TimeFillLabel::SetProgress(float value) {
    if (slider) slider->SetValue(std::clamp(value, 0.0f, 1.0f));
}
