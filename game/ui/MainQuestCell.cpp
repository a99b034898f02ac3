/*
 * Shows the active quest and turns a click on its button into a claim. SetData binds the quest,
 * UpdateContent refreshes its progress, SetBtnEnable switches between running and claimable, and
 * Show makes the cell visible. While the first quest waits for its claim, SetBtnEnable stops the
 * player and the click handler lets him go again, so these two have to stay in step. The reward
 * itself is paid elsewhere, by way of the dialog or the quest manager.
 */
#include "game/ui/MainQuestCell.h"

#include "engine/log/Log.h"
#include "engine/tween/Ease.h"
#include "game/config/Config.h"
#include "game/framework/Data.h"
#include "game/framework/Managers.h"
#include "game/framework/QuestDataModel.h"
#include "game/framework/UIManager.h"
#include "game/liveops/QuestManager.h"
#include "game/liveops/QuestPopPanelList.h"
#include "game/ui/PanelOpening.h"
#include "game/ui/QuestCompletePanel.h"

void MainQuestCell::Start() {
    if (FirstQuestCompleteBlock) FirstQuestCompleteBlock->SetActive(false);
    if (Hand) Hand->SetActive(false);
}

void MainQuestCell::OnEnable() {
    if (getQuest_btn) clickId_ = getQuest_btn->AddClickListener([this] { OnGetQuestBtnClick(); });
}

void MainQuestCell::OnDisable() {
    if (getQuest_btn && clickId_ >= 0) getQuest_btn->RemoveClickListener(clickId_);
    clickId_ = -1;
}

void MainQuestCell::SetData(int idx, const VantoQuest::Quest& quest) {
    curQuestIdx = idx;
    // Only the address is kept, so the quest must outlive its time in this cell or be replaced by
    // another SetData.
    curQuest = &quest;
    if (txt_questIdx) txt_questIdx->text = std::to_string(idx);
    if (txt_title) txt_title->text = quest.GetTitle();
    if (regularRewardAmount_txt) regularRewardAmount_txt->text = "+" + QuestCompletePanel::PlainNumber(quest.GetReward().Amount);
}

void MainQuestCell::UpdateContent(const std::string& content, float proress) {
    if (txt_content) txt_content->text = content;
    if (progress) progress->SetValue(proress);
}

void MainQuestCell::SetBtnEnable(bool enable) {
    if (getQuest_btn) getQuest_btn->interactable = enable;
    if (redDot) redDot->SetActive(enable);
    if (!enable) {
        // Rewound, sampled and stopped: the button is left exactly at the clip's first frame.
        if (engine::Animation* anim = successAnim.Get())
            if (engine::AnimationState* state = anim->TryGetState(successAnimName)) {
                state->time = 0;
                state->enabled = true;
                anim->Sample();
                state->enabled = false;
            }
        return;
    }
    // This overwrites the progress text; a later UpdateContent would replace it in turn.
    if (txt_content) txt_content->text = "Success";
    if (engine::Animation* anim = successAnim.Get()) anim->Play(successAnimName);
    // A new player must claim the first quest before walking on.
    if (Data::Quest().QuestIdx() == 1) {
        if (FirstQuestCompleteBlock) FirstQuestCompleteBlock->SetActive(true);
        if (Hand) Hand->SetActive(true);
        PanelOpening::EnablePlayerMove(false);
    }
}

void MainQuestCell::Show(bool show) {
    // Only the canvas is switched, so a hidden cell stays an active object and keeps its click
    // listener.
    if (canvas) canvas->SetEnabled(show);
    if (!show) return;
    GetTransform().SetLocalScale({0, 0, 0});
    // An earlier pop-in is stopped first, or two tweens would drive the same scale. OutBack grows
    // a little past 1 before it settles.
    showTween_.Kill();
    showTween_ = engine::Tween::LocalScale(GetTransform(), 1.0f, 0.3f).SetEase(engine::Ease::OutBack).SetTarget(Owner());
}

void MainQuestCell::OnGetQuestBtnClick() {
    // The raised blocker is the sign that this cell holds the player; without it the click leaves
    // his movement alone.
    if (FirstQuestCompleteBlock && FirstQuestCompleteBlock->ActiveSelf()) {
        FirstQuestCompleteBlock->SetActive(false);
        if (Hand) Hand->SetActive(false);
        PanelOpening::EnablePlayerMove(true);
    }
    const int index = Data::Quest().QuestIdx();
    if (curQuest && Config::QuestPop().OpensDialog(index)) {
        if (UIManager* ui = Managers::TryUI())
            if (auto* panel = ui->OpenUI<QuestCompletePanel>()) {
                panel->InitPanel(curQuestIdx, *curQuest);
                // Returning here leaves the claim to the dialog. If no quest is bound, the quest
                // has no dialog or the dialog cannot be opened, the code falls through and claims
                // at once.
                return;
            }
    }
    if (auto* quests = VantoQuest::QuestManager::Instance()) quests->GetRewardRegular();
    else engine::Log::Warning("MainQuestCell: no quest chain in the level to pay the claim");
}
