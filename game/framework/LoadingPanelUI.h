#pragma once
// The loading panel: a progress bar that creeps towards the target of the loader's current state
// and never passes 0.9; it fades out when hidden. It can also say that start-up failed.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/framework/LoadState.h"

class LoadingPanelUI : public engine::Component {
public:
    static constexpr float InitGamePercent = 0.4f;
    static constexpr float LoadingPercent = 0.4f;
    static constexpr float InitLevelPercent = 0.1f;

    engine::Ref<engine::Slider> img_Fill;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Text> txt_Message;

    void Update() override;

    void Show(std::function<LoadState()> getState);
    void Hide();
    // Shown when start-up stops on an error; the panel stays up.
    void ShowFailure(const std::string& message);
    void UpdateFill();

    bool IsShow() const { return isShow_; }
    float TotalPercent() const { return totalPercent_; }
    float FillSpeed() const { return fillSpeed_; }
    const std::string& FailureMessage() const { return failure_; }

    static void Reflect(engine::Fields<LoadingPanelUI>& f) {
        f.Field("img_Fill", &LoadingPanelUI::img_Fill)
            .Field("canvasGroup", &LoadingPanelUI::canvasGroup)
            .Field("canvas", &LoadingPanelUI::canvas)
            .Field("txt_Message", &LoadingPanelUI::txt_Message);
    }

private:
    bool isShow_ = false;
    float totalPercent_ = 0;
    float fillSpeed_ = 10;
    std::function<LoadState()> getState_;
    engine::Tween fade_;
    std::string failure_;
};
