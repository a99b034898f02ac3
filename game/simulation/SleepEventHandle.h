#pragma once
// The wake-up marker placed on a sleeping customer: an arrow pointing at it, a bar that fills while
// the player stands in its trigger volume, and the seconds the player must stay to wake the sleeper.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "game/simulation/FillingObject.h"

namespace engine {
class Collider;
}

namespace EmergentEvent {

class SleepEventHandle : public engine::Component {
public:
    engine::Ref<FillingObject> fill;
    float wakeUpTime = 3;  // seconds
    engine::Ref<engine::SceneObject> arrow;
    bool isPlayerInRange = false;

    // Only objects tagged "Player" count.
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Reflect(engine::Fields<SleepEventHandle>& f);
};

}  // namespace EmergentEvent
