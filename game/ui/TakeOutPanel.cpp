/*
 * Shows the progress of the take-away order while the panel is open and pays for it once. OnEnter
 * fixes the reward from the star count, and Update then polls TakeOutCustomer until the order is
 * complete and the claim buttons appear. The plain button and the video both end in Claim, which
 * pays the wallet, releases the customer and closes the panel. The claimed_ flag lasts from one
 * OnEnter to the next.
 */
#include "game/ui/TakeOutPanel.h"

#include <string>

#include "engine/log/Log.h"
#include "game/config/Config.h"
#include "game/config/MoneyConfig.h"
#include "game/framework/AudioManager.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/Managers.h"
#include "game/framework/ResourceManager.h"
#include "game/framework/UIManager.h"
#include "game/framework/VantoUtility.h"
#include "game/framework/VibrationManager.h"
#include "game/progression/StarSystem.h"
#include "game/simulation/TakeOutCustomer.h"
#include "game/ui/CollectPop.h"
#include "game/ui/PanelOpening.h"

void TakeOutPanel::OnEnable() {
    if (btn_close) closeClickId_ = btn_close->AddClickListener([this] { Close(); });
    if (generalGet_Btn) getClickId_ = generalGet_Btn->AddClickListener([this] { ClickGeneralGet(); });
    // The handler holds a Ref and tests it before use, so a reward answered late does not call
    // into a panel that is gone.
    engine::Ref<TakeOutPanel> self(this);
    if (btn_rv) btn_rv->GetRewardEvent.Add(this, [self] {
            if (self) self->ClickRVGet();
        });
}

void TakeOutPanel::OnDisable() {
    if (btn_close && closeClickId_ >= 0) btn_close->RemoveClickListener(closeClickId_);
    if (generalGet_Btn && getClickId_ >= 0) generalGet_Btn->RemoveClickListener(getClickId_);
    // Back to -1, so a second disable without an enable between removes nothing.
    closeClickId_ = getClickId_ = -1;
    if (btn_rv) btn_rv->GetRewardEvent.Remove(this);
}

void TakeOutPanel::Update() {
    if (!canUpdate) return;
    TakeOutCustomer* customer = TakeOutCustomer::Instance();
    if (!customer) return;
    const int have = customer->curCount();
    const int need = customer->needCount;
    // A need of 0 shows an empty bar instead of dividing by zero; 3 of 4 held gives 0.75.
    if (fill) fill->SetFillAmount(need > 0 ? static_cast<float>(have) / static_cast<float>(need) : 0.0f);
    if (foodCount_txt) foodCount_txt->text = std::to_string(have) + "/" + std::to_string(need);
    // The group is only switched on here; OnEnter hides it again for the next showing.
    if (btnGroup && need > 0 && have >= need) btnGroup->SetActive(true);
}

void TakeOutPanel::OnEnter(Action onComplete) {
    UIBase::OnEnter(std::move(onComplete));
    claimed_ = false;
    const auto& rows = Config::MoneyConfig().cashBoxConfigList;
    if (rows.empty()) {
        engine::Log::Error("MoneyConfig: cashBoxConfigList is empty; the take-away order pays nothing");
        rewardMoneyValue = 0;
    } else {
        // The amount is fixed on entry, so stars earned while the panel is open do not change it.
        rewardMoneyValue = rows[RewardRowIndex(StarSystem::StarCount(), rows.size())].money;
    }
    if (moneyCount_txt) moneyCount_txt->text = VantoUtility::ToCashFormatString(rewardMoneyValue);
    if (btn_rv) {
        btn_rv->message_Name = "TakeOutCustomer_RV";
        btn_rv->message_Source = "";
    }
    if (btnGroup) btnGroup->SetActive(false);
    // Must be set before the call to Update below, which otherwise returns at once and leaves the
    // previous order's count and bar on screen.
    canUpdate = true;
    if (TakeOutCustomer* customer = TakeOutCustomer::Instance(); customer && foodIcon_img)
        foodIcon_img->sprite = Managers::Resource().LoadIcon("Icon_item_" + ItemTypeName(customer->needType));
    Update();
}

void TakeOutPanel::OnExit(Action onComplete) {
    canUpdate = false;
    UIBase::OnExit(std::move(onComplete));
}

// With 30 rows, 25 stars give 25 / 10 * 10 = row 20, since the integer division drops the 5, and
// 30 stars give the last row, 29.
size_t TakeOutPanel::RewardRowIndex(int starCount, size_t rowCount) {
    if (rowCount == 0) return 0;
    if (starCount >= 0 && static_cast<size_t>(starCount) < rowCount) return static_cast<size_t>(starCount / 10 * 10);
    return rowCount - 1;
}

// Only the shown dialog takes a plain claim; a hidden dialog's buttons stay active objects. A video
// claim may arrive after the dialog closed and is still paid.
void TakeOutPanel::ClickGeneralGet() {
    if (IsShow()) Claim(1, "TakeOutCustomer_General");
}

void TakeOutPanel::ClickRVGet() { Claim(2, "TakeOutCustomer_RV"); }

void TakeOutPanel::Claim(double multiple, const char* source) {
    TakeOutCustomer* customer = TakeOutCustomer::Instance();
    // The order is checked again here, whatever the buttons show, because a video's answer can
    // come at a time when no customer or no complete order is left.
    if (claimed_ || !customer || customer->needCount <= 0 || customer->curCount() < customer->needCount) return;
    // Set before anything is paid, so a claim arriving from the other button is turned away.
    claimed_ = true;
    const double value = rewardMoneyValue * multiple;
    CurrencyDataModel& wallet = Data::Currency();
    wallet.AddCash(value, "Money_Gain", source);
    // Saved straight after the cash is added, ahead of the effects and the customer's leaving.
    wallet.Save();
    CollectPop::Create(CollectPopName::MoneyPop, PanelOpening::PlayerPosition(), "+" + VantoUtility::ToCashFormatString(value));
    if (auto* audio = Managers::Audio()) audio->PlaySfx(Sound::SoundType::CollectMoney, 1, 1);
    Managers::Vibrate().Haptic(engine::HapticPreset::MediumImpact);
    customer->OrderClaimed();
    customer->ExitRestaurant();
    Close();
}

void TakeOutPanel::Close() {
    if (UIManager* ui = Managers::TryUI()) ui->CloseUI(Owner().Name());
}
