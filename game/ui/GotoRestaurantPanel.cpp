/*
 * Shows one restaurant's offline reward, pays it out and starts travel to that restaurant.
 * RefreshUI must run first, because it stores the restaurant and the amount that the click
 * handlers work on. A claim is paid for with a ticket or a rewarded video, and both ways end in
 * GetOfflineReward, which pays, saves and refreshes the panel. The button listeners live only
 * while the panel is enabled.
 */
#include "game/ui/GotoRestaurantPanel.h"

#include "engine/ui/Canvas.h"
#include "game/config/Config.h"
#include "game/config/IconConfig.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/EventCenter.h"
#include "game/framework/LevelLoading.h"
#include "game/framework/Managers.h"
#include "game/framework/UIManager.h"
#include "game/framework/UIObjectBurst.h"
#include "game/framework/VantoUtility.h"
#include "game/progression/RestaurantManager.h"
#include "game/progression/WorldUpgrades.h"
#include "game/services/AdsManager.h"
#include "game/ui/CurrencyCell.h"
#include "game/ui/MainPanel.h"

namespace WordMapSystem {

using RestaurantSystem::Restaurant;
using RestaurantSystem::RestaurantManager;

void GotoRestaurantPanel::Start() {
    // The cast gives null for another panel type; claims still pay then, just without the flying
    // icons.
    if (UIManager* ui = Managers::TryUI()) mainPanel.Reset(dynamic_cast<MainPanel*>(ui->MainPanel()));
}

void GotoRestaurantPanel::OnEnable() {
    if (getReward_rv) rewardListener_ = getReward_rv->AddClickListener([this] { OnGetRewardBtnClick(); });
    if (close_btn) closeListener_ = close_btn->AddClickListener([this] { OnCloseBtnClick(); });
    if (goToRestaurant_btn) goListener_ = goToRestaurant_btn->AddClickListener([this] { OnGoBtnClick(); });
}

void GotoRestaurantPanel::OnDisable() {
    // An id of -1 means nothing was registered, for instance because the button was unset.
    if (getReward_rv && rewardListener_ >= 0) getReward_rv->RemoveClickListener(rewardListener_);
    if (close_btn && closeListener_ >= 0) close_btn->RemoveClickListener(closeListener_);
    if (goToRestaurant_btn && goListener_ >= 0) goToRestaurant_btn->RemoveClickListener(goListener_);
    // Forgets the ids so that they cannot be removed twice.
    rewardListener_ = closeListener_ = goListener_ = -1;
}

void GotoRestaurantPanel::RefreshUI(Restaurant restaurant) {
    currentRestaurant = restaurant;
    const auto* config = RestaurantManager::GetConfig(restaurant);
    if (restaurantTitle_txt) restaurantTitle_txt->text = config ? config->RestaurantName : RestaurantSystem::RestaurantName(restaurant);
    auto* manager = RestaurantManager::Instance();
    // The amount is remembered as shown, and the claim uses this number. Without a manager it is
    // 0, which also makes the claim button do nothing.
    currentRefreshOfflineMoney = manager ? manager->GetRestaurantOfflineRewardValue(restaurant) : 0;
    if (offlineMoney_txt) offlineMoney_txt->text = VantoUtility::ToCashFormatString(currentRefreshOfflineMoney);
    // One ticket is enough to show the ticket icon instead of the video icon, matching the order
    // in which a claim is paid for.
    const bool tickets = Data::Currency().TicketCount() > 0;
    if (rvRootObj) rvRootObj->SetActive(!tickets);
    if (ticketRootObj) ticketRootObj->SetActive(tickets);
}

void GotoRestaurantPanel::OnGetRewardBtnClick() {
    if (currentRefreshOfflineMoney <= 0 || requesting_) return;
    const std::string source = RestaurantSystem::RestaurantName(currentRestaurant);
    CurrencyDataModel& wallet = Data::Currency();
    // Tickets go first, and this branch finishes at once without asking for a video.
    if (wallet.CheckTicketsEnough(1)) {
        wallet.CostTickets(1, "WorldOfflineReward", source);
        GetOfflineReward();
        EventCenter::Invoke("OnWatchRVSuccess");
        return;
    }
    AdsManager* ads = Managers::AD();
    // Leaves before the request flag is set, so a later click can try again.
    if (!ads) return;
    // One claim per video: the button takes no clicks from the request to its answer.
    requesting_ = true;
    // The answer can come after the panel is gone, so the callback holds a reference it can test
    // instead of a bare pointer.
    engine::Ref<GotoRestaurantPanel> self(this);
    ads->TryShowRewardedAd("WorldOfflineReward", source, [self](bool success) {
        GotoRestaurantPanel* panel = self.Get();
        if (!panel) return;
        // Cleared before the result is looked at, so a failed video leaves the button usable.
        panel->requesting_ = false;
        if (!success) return;
        panel->GetOfflineReward();
        EventCenter::Invoke("OnWatchRVSuccess");
    });
}

void GotoRestaurantPanel::GetOfflineReward() {
    auto* manager = RestaurantManager::Instance();
    if (!manager) return;
    manager->GetOfflineReward(currentRestaurant, 2, false, currentRefreshOfflineMoney);
    // The claim is cash the player may spend at once: it must not wait for the frame's commit.
    Data::Currency().Save();
    UIManager* ui = Managers::TryUI();
    MainPanel* hud = mainPanel.Get();
    // The burst is decoration: when one of its parts is missing it is skipped, and the reward is
    // already paid and saved.
    if (ui && hud && hud->currencyMoneyCell && ui->LowerRuntimeElements() && getReward_rv)
        UIObjectBurst::Create(getReward_rv->Owner(), hud->currencyMoneyCell->Owner(), ui->LowerRuntimeElements()->Owner(),
                              Config::Icon().moneyIcon)
            .Play();
    // Reads the amount and the ticket count again, as the claim may have changed both.
    RefreshUI(currentRestaurant);
}

void GotoRestaurantPanel::OnGoBtnClick() {
    auto* manager = RestaurantManager::Instance();
    // Travel needs a manager, a restaurant other than the current one, and that restaurant
    // unlocked.
    const bool elsewhere = manager && manager->CurrentRestaurant() != currentRestaurant &&
                           RestaurantManager::GetRestaurantData(currentRestaurant).isUnlock;
    if (elsewhere) {
        // A trip is counted only when the loader accepts the request.
        if (auto* loader = LevelLoading::Instance(); loader && loader->StartLoadLevel(currentRestaurant))
            WorldUpgrades::CountTravel();
    }
    Owner().SetActive(false);
    if (UIManager* ui = Managers::TryUI()) ui->CloseUI("WorldMapPanel");
}

// Hides only this panel; the world map stays open, unlike after the go button.
void GotoRestaurantPanel::OnCloseBtnClick() { Owner().SetActive(false); }

void GotoRestaurantPanel::Reflect(engine::Fields<GotoRestaurantPanel>& f) {
    // Only the scene references are bound; the restaurant, the amount and the main panel are
    // filled in at run time.
    f.Field("restaurantTitle_txt", &GotoRestaurantPanel::restaurantTitle_txt)
        .Field("offlineMoney_txt", &GotoRestaurantPanel::offlineMoney_txt)
        .Field("getReward_rv", &GotoRestaurantPanel::getReward_rv)
        .Field("rvRootObj", &GotoRestaurantPanel::rvRootObj)
        .Field("ticketRootObj", &GotoRestaurantPanel::ticketRootObj)
        .Field("close_btn", &GotoRestaurantPanel::close_btn)
        .Field("goToRestaurant_btn", &GotoRestaurantPanel::goToRestaurant_btn);
}

}  // namespace WordMapSystem
