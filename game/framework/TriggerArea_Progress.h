#pragma once
// A floor zone that fills a ring while the player (the collider tagged "Player") stands on it and
// raises onFillDone when the ring is full, then starts over only after the player has left and
// come back. Filling follows game time, so a pause holds it.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIEvent.h"

namespace engine {
class Collider;
}

class TriggerArea_Progress : public engine::Component {
public:
    engine::Ref<engine::Image> img_fill;
    float fillTime = 2;  // seconds the player must stay
    float timer = 0;     // seconds stood since entering
    engine::UIEvent<> onFillDone;

    bool PlayerInRange() const { return playerInRange; }

    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Reflect(engine::Fields<TriggerArea_Progress>& f) {
        f.Field("img_fill", &TriggerArea_Progress::img_fill).Field("fillTime", &TriggerArea_Progress::fillTime);
    }

private:
    void ResetFill();

    bool playerInRange = false;
};
