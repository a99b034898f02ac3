#pragma once
// The floor price label of a build spot: shows the remaining cost or a video sign, the stars of the
// step, a caption, an icon and a progress bar, and reports the player walking on and off it. A hidden
// label keeps its trigger volume but ignores the player's entry (leaving is still reported).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/framework/CurrencyAction.h"

namespace engine {
class Collider;
}

class CostLabel : public engine::Component {
public:
    engine::Ref<engine::SceneObject> rvCell, costCell, visiableObj;
    engine::Ref<engine::Text> txt_cost, txt_costLabeltext, txt_description, txt_star;
    engine::Ref<engine::Image> img_icon;
    engine::Ref<engine::Slider> slider;
    bool IsActive = true;

    CurrencyAction<> onPlayerEnter, onPlayerExit;
    CurrencyAction<bool> onCostLabelShow;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Raises onCostLabelShow(active) every time, even when the state does not change.
    void SetActive(bool active);
    // Clamped to 0..1.
    void SetProgress(float value);
    void SetIsRvCost(bool isRV);
    // Backslash escapes in the texts ("\n") become the characters they stand for.
    void SetData(int starCount, const std::string& costLabeltext, const std::string& bubbleSprite, const std::string& bubbleText);
    void SetCost(double cost);
    void ShowBubble(bool) {}
    void ShowPromptBubble(bool) {}

    static std::string Unescape(const std::string& text);

    static void Reflect(engine::Fields<CostLabel>& f) {
        f.Field("rvCell", &CostLabel::rvCell)
            .Field("costCell", &CostLabel::costCell)
            .Field("visiableObj", &CostLabel::visiableObj)
            .Field("txt_cost", &CostLabel::txt_cost)
            .Field("txt_costLabeltext", &CostLabel::txt_costLabeltext)
            .Field("txt_description", &CostLabel::txt_description)
            .Field("txt_star", &CostLabel::txt_star)
            .Field("img_icon", &CostLabel::img_icon)
            .Field("slider", &CostLabel::slider);
    }

private:
    bool playerInside_ = false;
};
