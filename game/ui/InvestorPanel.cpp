#include "game/ui/InvestorPanel.h"

#include "engine/task/Routines.h"
#include "game/areaclean/ZoneStats.h"
#include "game/framework/AudioManager.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/Managers.h"
#include "game/framework/UIManager.h"
#include "game/framework/VantoUtility.h"
#include "game/progression/Investor.h"
#include "game/ui/CollectPop.h"

void InvestorPanel::OnEnable() {
    if (getBtn) clickId_ = getBtn->AddClickListener([this] { OnGetBtnClick(); });
}

void InvestorPanel::OnDisable() {
    // -1 stands for no listener, so an id of 0 still counts as one to remove.
    if (getBtn && clickId_ >= 0) getBtn->RemoveClickListener(clickId_);
    clickId_ = -1;
}

void InvestorPanel::InitPanel(Investor& investor) {
    investor_.Reset(&investor);
    curTextIdx = 0;
    ShowText(0);
}

void InvestorPanel::ShowText(int index) {
    if (!investor_ || investor_->speakList.empty() || index >= static_cast<int>(investor_->speakList.size())) return;
    curTextIdx = index;
    if (showTxt) {
        showTxt->text = investor_->speakList[index];
        showTxt->Owner().SetActive(true);
    }
    engine::Ref<InvestorPanel> self(this);
    pending_ = engine::StartRoutine(*this, VantoUtility::DelayCall(2, [self] {
        if (self) self->SetGetBtnActive();
    }));
}

void InvestorPanel::SetGetBtnActive() {
    if (getBtn) getBtn->Owner().SetActive(true);
}

void InvestorPanel::OnGetBtnClick() {
    // Hiding the button first keeps a second click from skipping a line or paying twice. With
    // three lines, the first two clicks move the index to 1 and 2 and schedule those lines; the
    // third makes it 3, which is past the end, and goes on to the gift.
    if (getBtn) getBtn->Owner().SetActive(false);
    if (showTxt) showTxt->Owner().SetActive(false);
    ++curTextIdx;
    if (investor_ && curTextIdx < static_cast<int>(investor_->speakList.size())) {
        engine::Ref<InvestorPanel> self(this);
        const int next = curTextIdx;
        pending_ = engine::StartRoutine(*this, VantoUtility::DelayCall(0.1f, [self, next] {
            if (self) self->ShowText(next);
        }));
        return;
    }
    // The gift reads its value and pop position from the investor, so it comes before he is told
    // to leave.
    GetReward();
    if (investor_) investor_->ExitRestaurant();
    Close();
}

void InvestorPanel::GetReward() {
    if (investor_) PayGift(*investor_);
}

void InvestorPanel::PayGift(Investor& investor) {
    Data::Currency().AddCash(investor.rewardValue, "Money_Gain", "Investor");
    Data::Currency().Save();
    ZoneStats::Current().investorGifts += 1;
    CollectPop::Create("MoneyPop", investor.Owner().GetTransform().Position(), "+" + VantoUtility::GetCashFormatString(investor.rewardValue));
    if (auto* audio = Managers::Audio()) audio->PlaySfx(Sound::SoundType::CollectMoney, 1, 1);
    Managers::Vibrate().Haptic(engine::HapticPreset::MediumImpact);
}

void InvestorPanel::Close() {
    if (UIManager* ui = Managers::TryUI()) ui->CloseUI(Owner().Name());
}
