#pragma once
// Every restaurant's unlock state and last offline-reward claim, one list under "default" +
// "Restaurant_Data".
#include <string>
#include <vector>

#include "game/framework/ModelBase.h"
#include "game/progression/Restaurant.h"

namespace RestaurantSystem {

enum class RestaurantUnlockType { StarCount = 0, LevelCount = 1, Open = 2 };

struct RestaurantData {
    Restaurant restaurantType = Restaurant::NULL_;
    bool isUnlock = false;
    // The last claim, in seconds since 1970 on the clock the player cannot set.
    int64_t lastGetRewardTime = 0;
};

void to_json(nlohmann::json& j, const RestaurantData& d);
void from_json(const nlohmann::json& j, RestaurantData& d);

class RestaurantDataModel : public ModelBase {
public:
    static constexpr const char* RESTAURANT_DATA_KEY = "Restaurant_Data";

    std::vector<RestaurantData> restaurantDatas;

    void Save() override { DataToJson(RESTAURANT_DATA_KEY, restaurantDatas); }
    // A claim saved before 1970 would pay the longest offline reward: it is kept aside and taken as now.
    void Load() override;

    // The record of `type`; made (unlocked only for Restaurant1, claimed now) and saved when missing.
    RestaurantData& GetRestaurantData(Restaurant type);
    // Appends the record when the list has none of its type, then saves.
    void SetRestaurantData(const RestaurantData& record);
};

// Seconds since 1970 on the clock the player cannot set.
int64_t TrustedNowSeconds();

}  // namespace RestaurantSystem
