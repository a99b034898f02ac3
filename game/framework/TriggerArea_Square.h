#pragma once
// A floor zone that grows a little while the player (the collider tagged "Player") stands on it and
// tells its owner when the player enters (true) and leaves (false).
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIEvent.h"

namespace engine {
class Collider;
}

class TriggerArea_Square : public engine::Component {
public:
    float scaleMul = 1.2f;       // size while the player is on the zone, times its start size
    engine::Vec3 oriScale{1, 1, 1};  // the local scale at start, the size it returns to
    bool isScaleing = false;
    // The owner adds its listener while it is active and removes it when inactive.
    engine::UIEvent<bool> onPlayerEnter;

    void Start() override;
    // Ignored while the player may not interact; the leave is always reported.
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Reflect(engine::Fields<TriggerArea_Square>& f) { f.Field("scaleMul", &TriggerArea_Square::scaleMul); }

private:
    void ScaleTo(engine::Vec3 scale);

    engine::Tween scaling_;
};
