/*
 * Connects the map's labels and travel panel to the game's events. While enabled, it listens for
 * travel requests, offline reward claims and unlocks, and passes them to OpenGoToRestaurantPanel
 * or RefreshLabels. Entering holds the player, and leaving releases the player and puts the travel
 * panel away.
 */
#include "game/ui/WorldMapPanel.h"

#include "game/framework/EventCenter.h"
#include "game/framework/Managers.h"
#include "game/framework/UIManager.h"
#include "game/progression/RestaurantManager.h"
#include "game/ui/PanelOpening.h"

namespace WordMapSystem {

using RestaurantSystem::Restaurant;
using RestaurantSystem::RestaurantManager;

void WorldMapPanel::Init() {
    UIBase::Init();
    for (auto& label : restaurantLabels)
        if (label) label->Init();
}

void WorldMapPanel::OnEnable() {
    EventCenter::AddListener<Restaurant>("NeedOpenGoToRestaurant", this, &WorldMapPanel::OpenGoToRestaurantPanel);
    // The claimed restaurant is ignored and every label is redrawn, while an unlock below redraws
    // only the labels of its own restaurant.
    EventCenter::AddListener<Restaurant>("OnRestaurantOfflineRewardClaim", this,
                                         [this](Restaurant) { RefreshLabels(Restaurant::NULL_, true); });
    RestaurantManager::OnRestaurantUnlock().Add(this, [this](Restaurant r) { RefreshLabels(r, false); });
    if (close_btn) closeListener_ = close_btn->AddClickListener([this] { OnCloseBtnClick(); });
}

void WorldMapPanel::OnDisable() {
    // Takes the same member function that was added, while the lambda listener below is removed by
    // its key alone. A listener added in OnEnable needs its counterpart here, or enabling again
    // would add it a second time.
    EventCenter::RemoveListener<Restaurant>("NeedOpenGoToRestaurant", this, &WorldMapPanel::OpenGoToRestaurantPanel);
    EventCenter::RemoveListener<Restaurant>("OnRestaurantOfflineRewardClaim", this);
    RestaurantManager::OnRestaurantUnlock().Remove(this);
    if (close_btn && closeListener_ >= 0) close_btn->RemoveClickListener(closeListener_);
    closeListener_ = -1;
}

void WorldMapPanel::OnEnter(Action onComplete) {
    UIBase::OnEnter(std::move(onComplete));
    PanelOpening::EnablePlayerMove(false);
    // Ends an opening still running from a quick earlier visit before a new one animates the same
    // background and panel.
    opening_.Kill();
    opening_ = PanelOpening::PlayOpening(bg.Get(), panelRect.Get());
    // With all set to true, the NULL_ passed as the restaurant has no effect.
    RefreshLabels(Restaurant::NULL_, true);
    // Runs after the refresh, so each label handles the entry with its state already up to date.
    for (auto& label : restaurantLabels)
        if (label) label->OnWorldMapEnter();
}

void WorldMapPanel::OnExit(Action onComplete) {
    PanelOpening::EnablePlayerMove(true);
    // The travel panel has its own active state, so without this it would still be open at the
    // next visit.
    CloseGoToRestaurantPanel();
    UIBase::OnExit(std::move(onComplete));
}

void WorldMapPanel::OpenGoToRestaurantPanel(Restaurant restaurant) {
    GotoRestaurantPanel* panel = gotoRestaurantPanel.Get();
    if (!panel) return;
    // Activated before the refresh, so RefreshUI works on an active panel.
    panel->Owner().SetActive(true);
    panel->RefreshUI(restaurant);
}

void WorldMapPanel::CloseGoToRestaurantPanel() {
    if (GotoRestaurantPanel* panel = gotoRestaurantPanel.Get()) panel->Owner().SetActive(false);
}

void WorldMapPanel::OnCloseBtnClick() {
    if (UIManager* ui = Managers::TryUI()) ui->CloseUI("WorldMapPanel");
}

void WorldMapPanel::RefreshLabels(Restaurant only, bool all) {
    // Empty slots are skipped, and several labels may share one restaurant: all that match are
    // redrawn.
    for (auto& label : restaurantLabels)
        if (label && (all || label->restaurant == only)) label->RefreshUI();
}

void WorldMapPanel::Reflect(engine::Fields<WorldMapPanel>& f) {
    ReflectBase(f);
    f.Field("restaurantLabels", &WorldMapPanel::restaurantLabels)
        .Field("gotoRestaurantPanel", &WorldMapPanel::gotoRestaurantPanel)
        .Field("close_btn", &WorldMapPanel::close_btn)
        .Field("bg", &WorldMapPanel::bg)
        .Field("panelRect", &WorldMapPanel::panelRect);
}

}  // namespace WordMapSystem
