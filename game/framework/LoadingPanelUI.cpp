/*
 * Moves a progress bar by elapsed time, not by measured work. Show stores a callback and raises
 * isShow_; from then on Update runs UpdateFill, which asks the callback for the loader's state and
 * adds to totalPercent_ until that state's ceiling is reached. Hide fades the canvas group out and
 * resets the callback, flag and percentage when the fade completes, so the bar can still move
 * during the fade.
 */
#include "game/framework/LoadingPanelUI.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

void LoadingPanelUI::Update() {
    if (isShow_) UpdateFill();
}

void LoadingPanelUI::Show(std::function<LoadState()> getState) {
    if (isShow_) return;
    fade_.Kill();
    isShow_ = true;
    if (canvas) canvas->SetEnabled(true);
    if (canvasGroup) canvasGroup->alpha = 1;
    totalPercent_ = 0;
    getState_ = std::move(getState);
}

void LoadingPanelUI::Hide() {
    // With no group there is nothing to fade, so the reset that otherwise waits for the tween
    // happens at once.
    if (!canvasGroup) {
        getState_ = nullptr;
        isShow_ = false;
        totalPercent_ = 0;
        if (canvas) canvas->SetEnabled(false);
        return;
    }
    // The tween's callbacks may run after the panel or its group is gone, so they capture Refs and
    // test them instead of using this.
    engine::Ref<LoadingPanelUI> self(this);
    engine::Ref<engine::CanvasGroup> group = canvasGroup;
    fade_ = engine::Tween::FloatTo([group] { return group ? group->alpha : 0.0f; },
                                   [group](float a) {
                                       if (group) group->alpha = a;
                                   },
                                   0.0f, 1.0f);
    fade_.OnComplete([self] {
        if (!self) return;
        self->getState_ = nullptr;
        self->isShow_ = false;
        self->totalPercent_ = 0;
        if (self->canvas) self->canvas->SetEnabled(false);
    });
}

void LoadingPanelUI::ShowFailure(const std::string& message) {
    failure_ = message;
    if (txt_Message) txt_Message->text = message;
}

void LoadingPanelUI::UpdateFill() {
    float dt = engine::Time::DeltaTime();
    LoadState state = getState_ ? getState_() : LoadState::Null;
    constexpr float initGameTarget = InitGamePercent;
    constexpr float loadingTarget = InitGamePercent + LoadingPercent;
    const float initLevelTarget = InitGamePercent + LoadingPercent + InitLevelPercent;  // 0.90000004 in floats
    switch (state) {
        case LoadState::InitGame:
            fillSpeed_ = 10;
            if (totalPercent_ < initGameTarget) totalPercent_ += dt / fillSpeed_;
            break;
        case LoadState::LoadingScene:
            // A bar left behind by the previous state catches up first: below 0.4 it gains 1 / 2.5
            // = 0.4 a second, above it 0.1. From 0.2 that takes about half a second to 0.4, then
            // about four seconds to 0.8.
            fillSpeed_ = totalPercent_ < initGameTarget ? 2.5f : 10.0f;
            if (totalPercent_ < loadingTarget) totalPercent_ += dt / fillSpeed_;
            break;
        case LoadState::InitLevel:
            fillSpeed_ = totalPercent_ < loadingTarget ? 2.5f : 10.0f;
            if (totalPercent_ < initLevelTarget) totalPercent_ += dt / fillSpeed_;
            break;
        case LoadState::Null: break;
    }
    if (img_Fill) img_Fill->SetValue(totalPercent_);
}
