/*
 * Shows one restaurant's state on the map and passes its events on. Init has to run before the
 * badge means anything, as it gives the badge its path; RefreshUI then reads the saved unlock
 * state and the manager's current restaurant. Unlock events and map entry only switch the badge,
 * and a click only raises an event, so travelling is left to whoever listens.
 */
#include "game/ui/RestaurantLabel.h"

#include "game/framework/EventCenter.h"
#include "game/framework/VantoUtility.h"
#include "game/progression/RestaurantManager.h"
#include "game/ui/ReddotUI.h"

namespace WordMapSystem {

using RestaurantSystem::Restaurant;
using RestaurantSystem::RestaurantManager;

void RestaurantLabel::OnEnable() {
    EventCenter::AddListener<Restaurant>("OnRestaurantUnlock", this, &RestaurantLabel::OnRestaurantUnlock);
    if (restaurant_btn) clickListener_ = restaurant_btn->AddClickListener([this] { OnRestaurantBtnClick(); });
}

void RestaurantLabel::OnDisable() {
    EventCenter::RemoveListener<Restaurant>("OnRestaurantUnlock", this, &RestaurantLabel::OnRestaurantUnlock);
    // Click ids start at 0 here, so -1 stands for "not listening" and a second disable removes
    // nothing.
    if (restaurant_btn && clickListener_ >= 0) restaurant_btn->RemoveClickListener(clickListener_);
    clickListener_ = -1;
}

void RestaurantLabel::Init() {
    if (ReddotUI* badge = reddotUI.Get()) badge->InitUI("WorldMap/" + RestaurantSystem::RestaurantName(restaurant));
    RefreshUI();
}

void RestaurantLabel::RefreshUI() {
    const bool unlocked = RestaurantManager::GetRestaurantData(restaurant).isUnlock;
    if (lock_Obj) lock_Obj->SetActive(!unlocked);
    if (restaurant_btn) restaurant_btn->Owner().SetActive(unlocked);
    // For a locked restaurant the two state objects and the reward text are left as they were.
    if (!unlocked) return;
    auto* manager = RestaurantManager::Instance();
    // With no manager no restaurant counts as the current one, and the reward text keeps its old
    // content.
    const bool here = manager && manager->CurrentRestaurant() == restaurant;
    if (youAreHereLabel_Obj) youAreHereLabel_Obj->SetActive(here);
    if (offlineReward_Obj) offlineReward_Obj->SetActive(!here);
    if (offlineReward_txt && manager)
        offlineReward_txt->text = VantoUtility::ToCashFormatString(manager->GetRestaurantOfflineRewardValue(restaurant));
}

void RestaurantLabel::OnRestaurantBtnClick() { EventCenter::Invoke("NeedOpenGoToRestaurant", restaurant); }

void RestaurantLabel::OnRestaurantUnlock(Restaurant unlocked) {
    // The event goes out for whichever restaurant was unlocked, so each label has to filter for
    // its own.
    if (unlocked != restaurant) return;
    if (ReddotUI* badge = reddotUI.Get()) badge->SetReddotActive(true);
}

void RestaurantLabel::OnWorldMapEnter() {
    if (ReddotUI* badge = reddotUI.Get()) badge->SetReddotActive(false);
}

void RestaurantLabel::Reflect(engine::Fields<RestaurantLabel>& f) {
    f.Field("restaurant", &RestaurantLabel::restaurant)
        .Field("restaurant_btn", &RestaurantLabel::restaurant_btn)
        .Field("youAreHereLabel_Obj", &RestaurantLabel::youAreHereLabel_Obj)
        .Field("youAreHere_txt", &RestaurantLabel::youAreHere_txt)
        .Field("offlineReward_Obj", &RestaurantLabel::offlineReward_Obj)
        .Field("offlineReward_txt", &RestaurantLabel::offlineReward_txt)
        .Field("lock_Obj", &RestaurantLabel::lock_Obj)
        .Field("reddotUI", &RestaurantLabel::reddotUI);
}

}  // namespace WordMapSystem
