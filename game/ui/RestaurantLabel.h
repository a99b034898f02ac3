#pragma once
// One restaurant on the world map: locked, the current one (you are here), or open elsewhere with the
// offline reward it has piled up. Its badge lights when the restaurant unlocks while the map exists.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progression/Restaurant.h"

class ReddotUI;

namespace WordMapSystem {

class RestaurantLabel : public engine::Component {
public:
    RestaurantSystem::Restaurant restaurant = RestaurantSystem::Restaurant::Restaurant1;
    engine::Ref<engine::Button> restaurant_btn;
    engine::Ref<engine::SceneObject> youAreHereLabel_Obj;
    engine::Ref<engine::Text> youAreHere_txt;
    engine::Ref<engine::SceneObject> offlineReward_Obj;
    engine::Ref<engine::Text> offlineReward_txt;
    engine::Ref<engine::SceneObject> lock_Obj;
    engine::Ref<ReddotUI> reddotUI;  // optional

    void OnEnable() override;
    void OnDisable() override;

    // Binds the badge to "WorldMap/<restaurant>", then refreshes.
    void Init();
    void RefreshUI();
    // Raises "NeedOpenGoToRestaurant" with the restaurant.
    void OnRestaurantBtnClick();
    // "OnRestaurantUnlock": lights the badge when it names this restaurant.
    void OnRestaurantUnlock(RestaurantSystem::Restaurant unlocked);
    // Entering the map clears the badge.
    void OnWorldMapEnter();

    static void Reflect(engine::Fields<RestaurantLabel>& f);

private:
    int clickListener_ = -1;
};

}  // namespace WordMapSystem
