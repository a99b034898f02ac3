#pragma once
// The HUD's floor-grass bar: it fills with the grass height (with the remaining paint while the player
// mows by hand), and its red background blinks while the grass needs cutting.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

class InLoopGrassSliderCell : public engine::Component {
public:
    engine::Ref<engine::Image> fill, background_Bar;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnNeedCut(bool needCut);

    static void Reflect(engine::Fields<InLoopGrassSliderCell>& f) {
        f.Field("fill", &InLoopGrassSliderCell::fill).Field("background_Bar", &InLoopGrassSliderCell::background_Bar);
    }

private:
    engine::Tween doBackgroundTween_;
};
