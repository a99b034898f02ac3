#pragma once
// A floor label that fills while the player stands on it and fires once when full; leaving resets it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Slider.h"
#include "game/framework/CurrencyAction.h"

namespace engine {
class Collider;
}

class TimeFillLabel : public engine::Component {
public:
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::SceneObject> visiableObj;
    bool IsActive = true;
    float FillTime = 2;  // seconds
    float currentTimer = 0;
    bool onPlayerInRange = false;
    CurrencyAction<> onFillDone;

    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void SetActive(bool active);
    // Clamped to 0..1.
    void SetProgress(float value);

    static void Reflect(engine::Fields<TimeFillLabel>& f) {
        f.Field("slider", &TimeFillLabel::slider).Field("visiableObj", &TimeFillLabel::visiableObj).Field("FillTime", &TimeFillLabel::FillTime);
    }
};
