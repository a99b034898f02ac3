/*
 * Two independent paths drive the bar. Update polls the grass manager every frame for the fill,
 * while the need-cut event, heard only while the component is enabled, switches the blinking
 * background on and off.
 */
#include "game/areaclean/InLoopGrassSliderCell.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "game/areaclean/InLoopGrassManager.h"
#include "game/framework/EventCenter.h"

void InLoopGrassSliderCell::OnEnable() {
    EventCenter::AddListener<bool>("OnInLoopGrassNeedCut", this, &InLoopGrassSliderCell::OnNeedCut);
}

void InLoopGrassSliderCell::OnDisable() {
    EventCenter::RemoveListener<bool>("OnInLoopGrassNeedCut", this, &InLoopGrassSliderCell::OnNeedCut);
}

void InLoopGrassSliderCell::Update() {
    const InLoopGrassManager* grass = InLoopGrassManager::Instance();
    if (!grass || !fill) return;
    // Full grass starts at 1, so the clamp keeps any overshoot of the growth from reaching the
    // image.
    const float shown = grass->isManuallyCutGrass ? grass->curGrassCleanValue : grass->grassGrowValue;
    fill->SetFillAmount(std::clamp(shown, 0.0f, 1.0f));
}

void InLoopGrassSliderCell::OnNeedCut(bool needCut) {
    engine::Image* bar = background_Bar.Get();
    if (!bar) return;
    bar->Owner().SetActive(needCut);
    if (!needCut) {
        // Pausing keeps the tween, so the next need-cut event resumes it instead of stacking a
        // second blink on the same image.
        if (doBackgroundTween_.IsActive()) doBackgroundTween_.Pause();
        return;
    }
    if (doBackgroundTween_.IsActive()) {
        doBackgroundTween_.Play();
        return;
    }
    // The callbacks hold this handle instead of the component, and both test it before touching
    // the image.
    engine::Ref<engine::Image> ref(bar);
    doBackgroundTween_ = engine::Tween::FloatTo([ref] { return ref ? ref->color.a : 0.0f; },
                                                [ref](float a) {
                                                    if (ref) ref->color.a = a;
                                                },
                                                0, 1)
                             .SetLoops(-1, engine::LoopType::Yoyo)
                             .SetTarget(*bar);
}
