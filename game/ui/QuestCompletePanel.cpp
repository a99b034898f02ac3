/*
 * Shows a quest's reward and pays it through the quest manager, either once or multiplied after a
 * video. Both buttons go through TakeClaim, which lets one of them through per showing, and then
 * close the panel by name. OnEnter re-arms the claim and plays the opening; OnExit plays the
 * closing and hands over to the base class when it ends.
 */
#include "game/ui/QuestCompletePanel.h"

#include <cstdio>

#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "game/framework/Managers.h"
#include "game/framework/UIManager.h"
#include "game/liveops/QuestManager.h"
#include "game/services/Analytics.h"
#include "game/services/AnalyticsPointName.h"
#include "game/services/PlayerFacts.h"
#include "game/ui/PanelOpening.h"

namespace {

// Pads with zeros to at least three digits: 7 gives "007", while 1234 stays "1234".
std::string ThreeDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%03d", value);
    return text;
}

}  // namespace

// Fifteen significant digits also hide binary rounding noise, so 0.1 + 0.2 prints as "0.3".
std::string QuestCompletePanel::PlainNumber(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

void QuestCompletePanel::OnEnable() {
    if (generalGet_Btn) getClickId_ = generalGet_Btn->AddClickListener([this] { ClickRegular(); });
    if (btn_rv) btn_rv->GetRewardEvent.Add(this, [this] { ClickRV(); });
}

void QuestCompletePanel::OnDisable() {
    if (generalGet_Btn && getClickId_ >= 0) generalGet_Btn->RemoveClickListener(getClickId_);
    getClickId_ = -1;
    if (btn_rv) btn_rv->GetRewardEvent.Remove(this);
}

void QuestCompletePanel::OnEnter(Action onComplete) {
    UIBase::OnEnter(std::move(onComplete));
    // Re-arms the claim, so a panel that is shown again can pay again.
    claimed_ = false;
    PanelOpening::EnablePlayerMove(false);
    tween_.Kill();
    tween_ = PanelOpening::PlayOpening(bg.Get(), panelRect.Get());
}

void QuestCompletePanel::OnExit(Action onComplete) {
    tween_.Kill();
    PanelOpening::EnablePlayerMove(true);
    engine::Sequence closing = engine::Sequence::Create();
    if (bg) {
        engine::Ref<engine::CanvasGroup> group = bg;
        // Starts from the current alpha, so closing halfway through the opening does not make the
        // background jump.
        closing.Join(engine::Tween::FloatFromTo(group->alpha, 0, 0.4f, [group](float a) {
            if (group) group->alpha = a;
        }));
    }
    if (panelRect) closing.Join(engine::Tween::LocalScale(panelRect->GetTransform(), 0.0f, 0.4f).SetEase(engine::Ease::InBack));
    engine::Ref<QuestCompletePanel> self(this);
    // The base exit waits for the 0.4 second closing, in which fade and shrink run together. The
    // panel may be gone by then, hence the check.
    closing.OnComplete([self, done = std::move(onComplete)]() mutable {
        if (self) self->UIBase::OnExit(std::move(done));
    });
    closing.SetTarget(Owner());
    tween_ = closing;
}

void QuestCompletePanel::InitPanel(int idx, const VantoQuest::Quest& quest) {
    if (regularRewardAmount_txt) regularRewardAmount_txt->text = "+" + PlainNumber(quest.GetReward().Amount);
    if (rv_txt) rv_txt->text = "X " + PlainNumber(RvGetMultiple);
    if (Button_RV* rv = btn_rv.Get()) {
        rv->message_Name = "QuestCompleteRv";
        // Index 7 gives "Quest_index_007". The names are set on the button first, and the event
        // below reads them back from it, so both carry the same values.
        rv->message_Source = "Quest_index_" + ThreeDigits(idx);
        Project::Analytics::Analytics::LogEvent(AnalyticsPointName::RVPopPanel_Show,
                                                {{"Level", PlayerFacts::Level()},
                                                 {"Star", PlayerFacts::StarText()},
                                                 {"ExpLevel", PlayerFacts::ExpLevel()},
                                                 {"RV_Placement", rv->message_Name},
                                                 {"AdSource", rv->message_Source}});
    }
}

bool QuestCompletePanel::TakeClaim() {
    // A press while the panel is not shown is refused without using up the claim.
    if (claimed_ || !IsShow()) return false;
    claimed_ = true;
    return true;
}

void QuestCompletePanel::ClickRegular() {
    // The claim is taken before paying, so a call that comes in during the payout is already
    // refused.
    if (!TakeClaim()) return;
    if (auto* quests = VantoQuest::QuestManager::Instance()) quests->GetRewardRegular();
    Close();
}

void QuestCompletePanel::ClickRV() {
    if (!TakeClaim()) return;
    if (auto* quests = VantoQuest::QuestManager::Instance()) quests->GetRewardByRV(RvGetMultiple);
    Close();
}

void QuestCompletePanel::Close() {
    if (UIManager* ui = Managers::TryUI()) ui->CloseUI("QuestCompletePanel");
}
