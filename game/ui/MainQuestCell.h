#pragma once
// The HUD's main-quest cell: the active quest's index, title, progress and reward, and the claim
// button that lights up (with its dot) once the quest is done. The first quest holds the player
// behind a blocker until it is claimed; the claim button's success animation plays while it waits. Hidden until the level's quest chain shows it.
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/liveops/Quest.h"

class MainQuestCell : public engine::Component {
public:
    engine::Ref<engine::Text> txt_questIdx, txt_title, txt_content, regularRewardAmount_txt;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Slider> progress;
    engine::Ref<engine::Button> getQuest_btn;
    engine::Ref<engine::Image> img_bg;
    engine::Ref<engine::SceneObject> redDot;
    engine::Ref<engine::SceneObject> FirstQuestCompleteBlock;
    engine::Ref<engine::SceneObject> Hand;
    // Plays while the quest waits for its claim; put back to its first frame when the claim goes off.
    engine::Ref<engine::Animation> successAnim;
    std::string successAnimName = "QuestComplete";
    int curQuestIdx = 0;
    const VantoQuest::Quest* curQuest = nullptr;  // owned by the quest chain

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetData(int idx, const VantoQuest::Quest& quest);
    void UpdateContent(const std::string& content, float proress);
    void SetBtnEnable(bool enable);
    void Show(bool show);
    // Releases the first quest's hold, then the dialog for quests flagged for it, else the claim at once.
    void OnGetQuestBtnClick();

    static void Reflect(engine::Fields<MainQuestCell>& f) {
        f.Field("txt_questIdx", &MainQuestCell::txt_questIdx)
            .Field("txt_title", &MainQuestCell::txt_title)
            .Field("txt_content", &MainQuestCell::txt_content)
            .Field("regularRewardAmount_txt", &MainQuestCell::regularRewardAmount_txt)
            .Field("canvas", &MainQuestCell::canvas)
            .Field("progress", &MainQuestCell::progress)
            .Field("getQuest_btn", &MainQuestCell::getQuest_btn)
            .Field("img_bg", &MainQuestCell::img_bg)
            .Field("redDot", &MainQuestCell::redDot)
            .Field("FirstQuestCompleteBlock", &MainQuestCell::FirstQuestCompleteBlock)
            .Field("Hand", &MainQuestCell::Hand)
            .Field("successAnim", &MainQuestCell::successAnim)
            .Field("successAnimName", &MainQuestCell::successAnimName);
    }

private:
    int clickId_ = -1;
    engine::Tween showTween_;
};
