/*
 * Tracks whether the player is inside the marker's trigger volume; SleepSystem polls the flag each
 * frame to run or reset its wake-up count, and Reflect leaves it out as runtime state.
 */
#include "game/simulation/SleepEventHandle.h"

#include "engine/physics/Collider.h"

namespace EmergentEvent {

void SleepEventHandle::OnTriggerEnter(engine::Collider& other) {
    if (other.Owner().CompareTag("Player")) isPlayerInRange = true;
}

void SleepEventHandle::OnTriggerExit(engine::Collider& other) {
    if (other.Owner().CompareTag("Player")) isPlayerInRange = false;
}

void SleepEventHandle::Reflect(engine::Fields<SleepEventHandle>& f) {
    f.Field("fill", &SleepEventHandle::fill)
        .Field("wakeUpTime", &SleepEventHandle::wakeUpTime)
        .Field("arrow", &SleepEventHandle::arrow);
}

}  // namespace EmergentEvent
