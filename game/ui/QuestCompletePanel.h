#pragma once
// The quest reward dialog: the quest's cash reward claimed once, or multiplied (default 3) after a
// video. Opened by the quest cell for the quests the quest pop list flags.
#include <string>

#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/framework/UIBase.h"
#include "game/liveops/Quest.h"
#include "game/ui/Button_RV.h"

class QuestCompletePanel : public UIBase {
public:
    engine::Ref<engine::CanvasGroup> bg;
    engine::Ref<engine::SceneObject> panelRect;
    engine::Ref<engine::Text> regularRewardAmount_txt;
    engine::Ref<engine::Button> generalGet_Btn;
    engine::Ref<Button_RV> btn_rv;
    engine::Ref<engine::Text> rv_txt;
    float RvGetMultiple = 3;

    void OnEnable() override;
    void OnDisable() override;
    void OnEnter(Action onComplete) override;
    void OnExit(Action onComplete) override;

    void InitPanel(int idx, const VantoQuest::Quest& quest);
    void ClickRegular();
    void ClickRV();

    // A number as plain text: no trailing zeros, no exponent below 1e15 (3 → "3", 2.5 → "2.5").
    static std::string PlainNumber(double value);

    static void Reflect(engine::Fields<QuestCompletePanel>& f) {
        ReflectBase(f);
        f.Field("bg", &QuestCompletePanel::bg)
            .Field("panelRect", &QuestCompletePanel::panelRect)
            .Field("regularRewardAmount_txt", &QuestCompletePanel::regularRewardAmount_txt)
            .Field("generalGet_Btn", &QuestCompletePanel::generalGet_Btn)
            .Field("btn_rv", &QuestCompletePanel::btn_rv)
            .Field("rv_txt", &QuestCompletePanel::rv_txt)
            .Field("RvGetMultiple", &QuestCompletePanel::RvGetMultiple);
    }

private:
    // One claim per showing: a second press or a late video pays nothing more.
    bool TakeClaim();
    void Close();

    int getClickId_ = -1;
    bool claimed_ = false;
    engine::Tween tween_;
};
