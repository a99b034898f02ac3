/*
 * Runs the level-up dialog, from filling in the reward to paying it. SetData takes the amount and
 * the unlocked items from the level's row and keeps the action to run on closing. The plain and
 * the video button both lead to Claim, which pays once, saves and closes. OnEnter stops the player
 * and OnExit frees him, so the two must stay paired.
 */
#include "game/ui/NewLevelPanel.h"

#include <string>

#include "game/config/ExperienceConfig.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/Managers.h"
#include "game/framework/UIManager.h"
#include "game/framework/VantoUtility.h"
#include "game/progression/StarSystem.h"
#include "game/ui/CollectPop.h"
#include "game/ui/PanelOpening.h"

void NewLevelPanel::OnEnable() {
    if (btn_Get) getClickId_ = btn_Get->AddClickListener([this] { ClickGet(); });
    engine::Ref<NewLevelPanel> self(this);
    // The event is keyed by this panel, which is how OnDisable finds the handler to remove.
    if (btn_Rv) btn_Rv->GetRewardEvent.Add(this, [self] {
            if (self) self->ClickReward();
        });
}

void NewLevelPanel::OnDisable() {
    if (btn_Get && getClickId_ >= 0) btn_Get->RemoveClickListener(getClickId_);
    getClickId_ = -1;
    if (btn_Rv) btn_Rv->GetRewardEvent.Remove(this);
}

void NewLevelPanel::OnEnter(Action onComplete) {
    UIBase::OnEnter(std::move(onComplete));
    claimed_ = false;
    PanelOpening::EnablePlayerMove(false);
    opening_.Kill();
    opening_ = PanelOpening::PlayOpening(bg.Get(), panelRect.Get());
}

void NewLevelPanel::OnExit(Action onComplete) {
    opening_.Kill();
    PanelOpening::EnablePlayerMove(true);
    if (onClose) {
        // The action is moved out and the member emptied before the call, so it runs once and may
        // itself set a new one.
        auto close = std::move(onClose);
        onClose = nullptr;
        close();
    }
    UIBase::OnExit(std::move(onComplete));
}

void NewLevelPanel::SetData(int level, std::function<void()> onCloseAction) {
    claimed_ = false;
    if (txt_newLevel) txt_newLevel->text = std::to_string(level);
    const ExperienceLevelConfig& row = StarSystem::GetLevelConfig(level);
    moneyValue = row.MoneyReward();
    if (txt_money) txt_money->text = VantoUtility::ToCashFormatString(moneyValue);
    const auto& items = row.UnlockedBonusItems();
    for (size_t i = 0; i < rewardItems.size(); ++i) {
        NewLevelRewardItem_UI* slot = rewardItems[i].Get();
        if (!slot) continue;
        // With three slots and two items the third slot is hidden; items beyond the last slot are
        // not shown.
        slot->Owner().SetActive(i < items.size());
        if (i < items.size()) slot->SetData(Managers::Resource().LoadIcon(items[i].Icon()));
    }
    onClose = std::move(onCloseAction);
}

// Only the shown dialog takes a plain claim; a hidden dialog's buttons stay active objects.
void NewLevelPanel::ClickGet() {
    if (IsShow()) Claim(1, "NewLevelPanel");
}

void NewLevelPanel::ClickReward() { Claim(2, "NewLevelPanel_RV"); }

void NewLevelPanel::Claim(double multiple, const char* source) {
    // One flag serves both buttons, so whichever comes first pays and the other does nothing until
    // OnEnter or SetData clears it.
    if (claimed_) return;
    claimed_ = true;
    // The dialog shows the single amount; for a reward of 150 the plain claim pays 150 and the
    // video claim 300.
    const double value = moneyValue * multiple;
    CurrencyDataModel& wallet = Data::Currency();
    wallet.AddCash(value, "Money_Gain", source);
    wallet.Save();
    CollectPop::Create(CollectPopName::MoneyPop, PanelOpening::PlayerPosition(), "+" + VantoUtility::ToCashFormatString(value));
    Close();
}

void NewLevelPanel::Close() {
    if (UIManager* ui = Managers::TryUI()) ui->CloseUI("NewLevelPanel");
}
