#pragma once
// The current restaurant (its number is the level number), the world-map unlock, restaurant unlocks
// and each restaurant's offline reward.
#include <optional>

#include "game/framework/CurrencyAction.h"
#include "game/framework/MonoSingleton.h"
#include "game/progression/Restaurant.h"
#include "game/config/cfg/RestaurantConfig.h"
#include "game/progression/RestaurantDataModel.h"

namespace RestaurantSystem {

class RestaurantManager : public MonoSingleton<RestaurantManager> {
public:
    static constexpr const char* CURRENT_RESTAURANT_KEY = "CurrentRestaurantData";
    static constexpr const char* MAP_UNLOCK_KEY = "WorldMapUnlock";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Read once from "CurrentRestaurantData" (default Restaurant1), then cached.
    Restaurant CurrentRestaurant();
    // Caches and stores the restaurant when it differs from the cached one.
    void SetCurrentRestaurant(Restaurant restaurant);

    static RestaurantDataModel& RestaurantData();
    static struct RestaurantData& GetRestaurantData(Restaurant restaurant) {
        return RestaurantData().GetRestaurantData(restaurant);
    }

    // The restaurant settings of the per-level table row whose restaurant is `restaurant`; null when none.
    static const cfg::restaurantSystem::RestaurantConfig* GetConfig(Restaurant restaurant);

    bool IsMapUnlock() const;
    void SetMapUnlock(bool unlocked);
    bool NeedWorldMapAndUnlock() const;
    void UnlockWorldMap();

    // Offline cash of a restaurant since its last claim, in whole hundreds (100 for 50..100).
    double GetRestaurantOfflineRewardValue(Restaurant restaurant);
    void GetOfflineReward(Restaurant restaurant, float rate, bool needRewardCount, double rewardCount);
    void UnlockRestaurant(struct RestaurantData& record);
    // Raised after every unlock has been written, with the restaurant (also for one unlocked before).
    static CurrencyAction<Restaurant>& OnRestaurantUnlock();

    // Heard only while the tuning switch needWorldMap is on.
    void OnBuildComplete(int buildId);
    // Unlocks each restaurant whose rule measures progress in the current one and now passes.
    void CheckToUnlockMap();
    bool CheckToUnlockRestaurant(const cfg::restaurantSystem::RestaurantUnlockConfig& config, const struct RestaurantData& record) const;
    void OnStarChanged(int);
    void OnLevelChanged();

private:
    std::optional<Restaurant> current_;
    bool listening_ = false;
};

// The offline reward rule on its own: value = money × rate × min(hours, cap), then rounded.
double OfflineRewardAmount(double cashBoxMoney, float rate, float maxHours, int64_t secondsAway);

}  // namespace RestaurantSystem
