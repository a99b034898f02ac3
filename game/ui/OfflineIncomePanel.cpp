/*
 * Fills the offline-income dialog from the manager, then lets one of two claims pay the amount it
 * read. Opening resets the claim, stops the player, writes the texts and plays a sequence that
 * ends by revealing the plain button. The plain claim pays directly; a spent ticket and a watched
 * video both raise the same event, whose handler pays double. Both routes share claimed_, so the
 * first to pay shuts out the other for that showing. The player is released on exit.
 */
#include "game/ui/OfflineIncomePanel.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "game/config/Config.h"
#include "game/config/SundryConfig.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/EventCenter.h"
#include "game/framework/Managers.h"
#include "game/framework/UIManager.h"
#include "game/framework/VantoUtility.h"
#include "game/liveops/OfflineIncomeManager.h"
#include "game/services/AdsManager.h"
#include "game/services/Analytics.h"
#include "game/services/PlayerFacts.h"
#include "game/ui/PanelOpening.h"

void OfflineIncomePanel::Start() { offmanger.Reset(Managers::OfflineIncomeManager()); }

void OfflineIncomePanel::OnEnable() {
    if (btn_Get_Money) getClickId_ = btn_Get_Money->AddClickListener([this] { ClickGet(); });
    if (btn_Get_RV) rvClickId_ = btn_Get_RV->AddClickListener([this] { ClickRV(); });
    if (btn_Close) closeClickId_ = btn_Close->AddClickListener([this] { ClickClose(); });
    // The flag keeps the handler registered once even if this runs again with no disable between;
    // a doubled handler would be called twice per event.
    if (!listening_) {
        listening_ = true;
        EventCenter::AddListener<std::string>("OnWatchOfflineRVSuccess", this, &OfflineIncomePanel::OnWatchOfflineRVSuccess);
    }
}

void OfflineIncomePanel::OnDisable() {
    if (btn_Get_Money && getClickId_ >= 0) btn_Get_Money->RemoveClickListener(getClickId_);
    if (btn_Get_RV && rvClickId_ >= 0) btn_Get_RV->RemoveClickListener(rvClickId_);
    if (btn_Close && closeClickId_ >= 0) btn_Close->RemoveClickListener(closeClickId_);
    // -1 stands for no listener, so a repeated disable removes nothing.
    getClickId_ = rvClickId_ = closeClickId_ = -1;
    if (listening_) {
        listening_ = false;
        EventCenter::RemoveListener<std::string>("OnWatchOfflineRVSuccess", this, &OfflineIncomePanel::OnWatchOfflineRVSuccess);
    }
}

void OfflineIncomePanel::OnEnter(Action onComplete) {
    UIBase::OnEnter(std::move(onComplete));
    claimed_ = false;
    PanelOpening::EnablePlayerMove(false);
    // Covers an opening that comes before Start has set the manager.
    if (!offmanger) offmanger.Reset(Managers::OfflineIncomeManager());
    Fill();
    // Hidden until the sequence below ends: with backdrop and panel both present the pop takes 0.2
    // + 0.3 s, and the configured delay is added to that.
    if (btn_Get_Money) btn_Get_Money->Owner().SetActive(false);
    opening_.Kill();
    fade_.Kill();
    scale_.Kill();
    opening_ = PanelOpening::PlayOpening(bg.Get(), panelRect.Get());
    opening_.AppendInterval(Config::SundryConfig().AllNormalBtnDelayTime());
    engine::Ref<OfflineIncomePanel> self(this);
    opening_.AppendCallback([self] {
        if (self) self->ShowPlainClaim();
    });
}

void OfflineIncomePanel::OnExit(Action onComplete) {
    // Killed first, or its last step could still reveal the plain button on a closing panel.
    opening_.Kill();
    PanelOpening::EnablePlayerMove(true);
    UIBase::OnExit(std::move(onComplete));
}

void OfflineIncomePanel::ClickGet() {
    if (!IsShow() || claimed_ || !offmanger) return;
    claimed_ = true;
    offmanger->RecieveIncome(getTotalIncome, 1);
    Project::Analytics::Analytics::DesignEvent("OfflineIncomeEvent:  " + PlayerFacts::StarText());
    Close();
}

void OfflineIncomePanel::ClickRV() {
    if (!IsShow() || claimed_ || requesting_) return;
    CurrencyDataModel& wallet = Data::Currency();
    if (wallet.CheckTicketsEnough(1)) {
        wallet.CostTickets(1, OfflineIncomeRVKey, OfflineIncomeRVKey);
        // No video is shown, but payment goes through the same event, so ticket and video share
        // one handler and its checks.
        EventCenter::Invoke<std::string>("OnWatchOfflineRVSuccess", OfflineIncomeRVKey);
        return;
    }
    AdsManager* ads = Managers::AD();
    if (!ads) return;
    // One request at a time: the button takes no clicks until the answer.
    SetRequesting(true);
    engine::Ref<OfflineIncomePanel> self(this);
    const std::string key = OfflineIncomeRVKey;
    // The panel may be gone when the answer comes, so self is tested, and the key is captured as a
    // copy so that raising the event needs no panel.
    ads->TryShowRewardedAd(key, key, [self, key](bool success) {
        if (self) self->SetRequesting(false);
        if (success) EventCenter::Invoke<std::string>("OnWatchOfflineRVSuccess", key);
    });
}

void OfflineIncomePanel::ClickClose() { Close(); }

void OfflineIncomePanel::OnWatchOfflineRVSuccess(std::string key) {
    // A plain claim made while the video ran has already set claimed_, so the late answer pays
    // nothing.
    if (key != OfflineIncomeRVKey || claimed_ || !offmanger) return;
    claimed_ = true;
    offmanger->RecieveIncome(getTotalIncome, 2);
    engine::Log::Info("获得离线奖励");
    Close();
}

int64_t OfflineIncomePanel::ShownMinutes(int64_t secondsAway, int maxHour) {
    // 5400 s is 90 minutes; with maxHour 1 it shows 60. A negative time away or a negative cap
    // gives 0.
    return std::clamp<int64_t>(secondsAway / 60, 0, static_cast<int64_t>(std::max(maxHour, 0)) * 60);
}

void OfflineIncomePanel::Fill() {
    OfflineIncomeManager* manager = offmanger.Get();
    if (!manager) {
        engine::Log::Error("OfflineIncomePanel: no OfflineIncomeManager; nothing to claim");
        getTotalIncome = 0;
        return;
    }
    // Read once here and passed on by both claims, so they start from the figure on screen.
    getTotalIncome = manager->GetTotalIncome();
    if (txt_OfflineMaxHour) txt_OfflineMaxHour->text = std::to_string(manager->maxHour * 60) + " min";
    if (txt_OfflineMinHour)
        txt_OfflineMinHour->text = std::to_string(ShownMinutes(manager->TpSeconds(), manager->maxHour)) + " min";
    if (txt_OfflineEarnRate) {
        const double rate = manager->CurrentLevelIncomeEffeciency();
        // Casting a non-finite or too large double to int64_t is undefined, so NaN and infinity
        // become 0 and the rest is held within 9.0e18, just under the type's limit. The division
        // below drops the fraction: 90 per hour shows as 1 per minute.
        const int64_t perHour = std::isfinite(rate) ? static_cast<int64_t>(std::clamp(rate, -9.0e18, 9.0e18)) : 0;
        txt_OfflineEarnRate->text = "+ " + std::to_string(perHour / 60) + " /min";
    }
    if (txt_earningMoneyValue) txt_earningMoneyValue->text = "+ " + VantoUtility::ToCashFormatString(getTotalIncome);
    const bool hasTickets = Data::Currency().TicketCount() > 0;
    if (ticketRoot) ticketRoot->SetActive(hasTickets);
    if (rvRoot) rvRoot->SetActive(!hasTickets);
}

void OfflineIncomePanel::ShowPlainClaim() {
    if (!btn_Get_Money) return;
    engine::SceneObject& button = btn_Get_Money->Owner();
    button.SetActive(true);
    button.GetTransform().SetLocalScale({0, 0, 0});
    scale_ = engine::Tween::LocalScale(button.GetTransform(), 1.0f, 0.5f).SetTarget(button);
    if (engine::Image* image = button.TryGetComponent<engine::Image>()) {
        engine::Ref<engine::Image> ref(image);
        image->color.a = 0;
        fade_ = engine::Tween::FloatFromTo(0, 1, 0.5f, [ref](float a) {
                    if (ref) ref->color.a = a;
                }).SetTarget(button);
    }
}

void OfflineIncomePanel::SetRequesting(bool requesting) {
    requesting_ = requesting;
    if (btn_Get_RV) btn_Get_RV->interactable = !requesting;
}

void OfflineIncomePanel::Close() {
    if (UIManager* ui = Managers::TryUI()) ui->CloseUI("OfflineIncomePanel");
}
