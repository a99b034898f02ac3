#pragma once
// The world map's travel panel for one restaurant: its name and piled-up offline reward, claimed for a
// video (or a ticket), and the button that travels there.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progression/Restaurant.h"

class MainPanel;

namespace WordMapSystem {

class GotoRestaurantPanel : public engine::Component {
public:
    engine::Ref<engine::Text> restaurantTitle_txt;
    engine::Ref<engine::Text> offlineMoney_txt;
    double currentRefreshOfflineMoney = 0;
    engine::Ref<engine::Button> getReward_rv;
    engine::Ref<engine::SceneObject> rvRootObj;
    engine::Ref<engine::SceneObject> ticketRootObj;
    engine::Ref<engine::Button> close_btn;
    engine::Ref<engine::Button> goToRestaurant_btn;
    RestaurantSystem::Restaurant currentRestaurant = RestaurantSystem::Restaurant::NULL_;
    engine::Ref<MainPanel> mainPanel;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Remembers the restaurant and shows its name, its reward and the video or the ticket icon.
    void RefreshUI(RestaurantSystem::Restaurant restaurant);
    // Nothing to claim does nothing; a ticket is spent at once, else a video is asked for.
    void OnGetRewardBtnClick();
    // Pays the remembered reward, restarts the restaurant's offline time and shows the new reward.
    void GetOfflineReward();
    // Another restaurant's level starts loading; in every case the panel hides and the map closes.
    void OnGoBtnClick();
    void OnCloseBtnClick();

    static void Reflect(engine::Fields<GotoRestaurantPanel>& f);

private:
    int rewardListener_ = -1, closeListener_ = -1, goListener_ = -1;
    bool requesting_ = false;
};

}  // namespace WordMapSystem
