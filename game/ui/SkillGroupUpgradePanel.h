#pragma once
// The dialog in which the player buys levels of the current restaurant's skills, one level at a time:
// one tab and one page per skill group, one row per skill with its level bar and its buttons (cash or
// tokens by the tuning switch, and a video or ticket). Pages and rows are filled at every level start,
// so they follow the current restaurant; the HUD's upgrade button opens it.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/framework/UIBase.h"
#include "game/progression/SkillSelect.h"
#include "game/ui/Button_Money.h"
#include "game/ui/Button_RV.h"
#include "game/ui/Button_Token.h"
#include "game/ui/ReddotUI.h"

namespace SkillSelectSystem {

class SkillPanel;

// One row: a skill of the page's group.
class SkillLabel : public engine::Component {
public:
    engine::Ref<engine::Image> icon_img;
    engine::Ref<engine::Text> title_txt;
    engine::Ref<engine::Image> levelFill_img;
    engine::Ref<engine::Text> level_txt;
    engine::Ref<engine::SceneObject> max_txt;
    engine::Ref<Button_Money> money_btn;
    engine::Ref<Button_RV> rv_btn;
    engine::Ref<Button_Token> token_btn;
    engine::Ref<ReddotUI> reddot;
    SkillConfig* config = nullptr;
    std::string path;

    void Init(SkillConfig* skill, SkillGroupName skillGroupName);
    void UpdateUI();
    void GetRewardByMoney();
    void GetRewardByToken();
    void GetRewardByRV();
    void OnDestroy() override;

    static void Reflect(engine::Fields<SkillLabel>& f);

private:
    void Upgrade();
    void Unbind();
    bool MoneyMode() const;
};

// One tab; the tabs of a dialog are exclusive: switching one on switches the others off.
class SkillGroupToggle : public engine::Component {
public:
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::Image> toggle_img;
    engine::Color toggle_Enable_Color = engine::Color::White();
    engine::Color toggle_Disable_Color = engine::Color::White();
    engine::Ref<engine::Text> name_txt;
    engine::Color name_Enable_Color = engine::Color::White();
    engine::Color name_Disable_Color = engine::Color::White();
    engine::Ref<ReddotUI> reddot;
    SkillGroupName skillGroupName = SkillGroupName::Player;
    SkillPanel* skillPanel = nullptr;
    std::string path;

    void Init(const GroupConfig& config, SkillPanel& panel, std::vector<SkillGroupToggle*>* group);
    void OnToggleClick(bool isOn);
    void OnDestroy() override;

    static void Reflect(engine::Fields<SkillGroupToggle>& f);

private:
    std::vector<SkillGroupToggle*>* group_ = nullptr;
    int listener_ = -1;
};

// One page: the rows of one group.
class SkillPanel : public engine::Component {
public:
    std::vector<engine::Ref<SkillLabel>> skillLabels;
    engine::Ref<SkillGroupToggle> skillGroupToggle;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    const GroupConfig* config = nullptr;

    void Init(const GroupConfig& group, std::vector<SkillGroupToggle*>* toggleGroup);
    void PanelReset();
    void OnEnter();
    void OnExit();

    static void Reflect(engine::Fields<SkillPanel>& f);
};

class SkillGroupUpgradePanel : public UIBase {
public:
    engine::Ref<engine::CanvasGroup> bg;
    engine::Ref<engine::SceneObject> panelRect;
    std::vector<engine::Ref<SkillPanel>> skillPanels;
    engine::Ref<engine::Button> close_btn;

    void Init() override;
    void OnEnter(Action onComplete) override;
    void OnExit(Action onComplete) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloseBtnClick();

    static void Reflect(engine::Fields<SkillGroupUpgradePanel>& f);

private:
    std::vector<SkillGroupToggle*> toggleGroup_;
    engine::Sequence opening_;
    int closeId_ = -1;
};

}  // namespace SkillSelectSystem
