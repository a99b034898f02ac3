#pragma once
// The star-level-up reward: the new level, its cash reward and the icons of what it unlocks; a plain
// claim, or twice the cash through the video button. The player stands still while it is open.
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/framework/UIBase.h"
#include "game/ui/Button_RV.h"
#include "game/ui/NewLevelRewardItem_UI.h"

class NewLevelPanel : public UIBase {
public:
    engine::Ref<engine::CanvasGroup> bg;
    engine::Ref<engine::SceneObject> panelRect;
    engine::Ref<engine::Text> txt_newLevel;
    engine::Ref<engine::Text> txt_money;
    engine::Ref<engine::Button> btn_Get;
    engine::Ref<Button_RV> btn_Rv;
    std::vector<engine::Ref<NewLevelRewardItem_UI>> rewardItems;
    std::function<void()> onClose;
    // Set and cleared by the opener to chain several level-ups; the panel never changes it.
    bool IsSeqing = false;
    double moneyValue = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnEnter(Action onComplete) override;
    void OnExit(Action onComplete) override;

    void SetData(int level, std::function<void()> onClose);
    void ClickGet();
    void ClickReward();

    static void Reflect(engine::Fields<NewLevelPanel>& f) {
        ReflectBase(f);
        f.Field("bg", &NewLevelPanel::bg)
            .Field("panelRect", &NewLevelPanel::panelRect)
            .Field("txt_newLevel", &NewLevelPanel::txt_newLevel)
            .Field("txt_money", &NewLevelPanel::txt_money)
            .Field("btn_Get", &NewLevelPanel::btn_Get)
            .Field("btn_Rv", &NewLevelPanel::btn_Rv)
            .Field("rewardItems", &NewLevelPanel::rewardItems);
    }

private:
    // Pays once per showing: a second click, or a video answered after a plain claim, pays nothing.
    void Claim(double multiple, const char* source);
    void Close();

    engine::Sequence opening_;
    int getClickId_ = -1;
    bool claimed_ = false;
};
