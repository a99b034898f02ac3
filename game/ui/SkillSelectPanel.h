#pragma once
// The level-up skill offer: a few of the current restaurant's skills as cards. Picking a card raises
// that skill by one level; the video (or a ticket) raises every offered skill by one level. The player
// stands still from the opening until the closing fade ends.
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/task/Routines.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/UIBase.h"
#include "game/progression/SkillSelect.h"
#include "game/ui/Button_RV.h"

namespace SkillSelectSystem {

class SkillLevelPoint_UI : public engine::Component {
public:
    engine::Ref<engine::SceneObject> on_img;
    engine::Ref<engine::SceneObject> off_img;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool on);

    static void Reflect(engine::Fields<SkillLevelPoint_UI>& f) {
        f.Field("on_img", &SkillLevelPoint_UI::on_img).Field("off_img", &SkillLevelPoint_UI::off_img);
    }

private:
    bool isOn = true;
};

class SkillCell_UI : public engine::Component {
public:
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::CanvasGroup> black_mask;
    engine::Ref<engine::Image> skillIcon_img;
    engine::Ref<engine::Text> title_txt;
    engine::Ref<engine::Text> description_txt;
    std::vector<engine::Ref<SkillLevelPoint_UI>> levelPointUIList;

    SkillConfig* SkillConfig_() const { return skillConfig; }

    void OnEnable() override;
    void OnDisable() override;

    void InitCell(SkillConfig* config);
    void ResetCell();
    void SetUILevel(int maxLevel, int currentLevel);
    void HideUILevel();
    void Upgrade();
    void OnGetBtnClick();
    void PlayUpgradeAnim(std::function<void()> onComplete);
    void PlayDisableAnim(std::function<void()> onComplete);

    static void Reflect(engine::Fields<SkillCell_UI>& f);

private:
    SkillConfig* skillConfig = nullptr;
    int clickId_ = -1;
    engine::Sequence anim_;
};

class SkillSelectPanel : public UIBase {
public:
    engine::Ref<engine::CanvasGroup> bg;
    engine::Ref<engine::SceneObject> panelRect;
    std::vector<engine::Ref<SkillCell_UI>> skillCell_UIList;
    engine::Ref<Button_RV> upgrdeAllBtn_RV;
    // Set by the opener while its offer is on screen.
    bool IsSeqing = false;
    std::function<void()> onClose;

    void OnEnable() override;
    void OnDisable() override;
    void OnEnter(Action onComplete) override;
    void OnExit(Action onComplete) override;

    void SetSkillCell(int curShowLevel, const std::vector<SkillConfig*>& configs, std::function<void()> onCloseAction);
    void OnSelectComplete(SkillName skillName);
    void OnUpgreAllGetReward();

    static void Reflect(engine::Fields<SkillSelectPanel>& f);

private:
    std::vector<SkillCell_UI*> ShownCells() const;
    engine::Task<void> UpgradeAll();
    void Close();

    engine::Sequence opening_;
    engine::Sequence closing_;
    engine::RoutineHandle upgradeAll_;
    // One pick or one upgrade-all per offer: a second click in the same frame does nothing.
    bool decided_ = false;
};

}  // namespace SkillSelectSystem
