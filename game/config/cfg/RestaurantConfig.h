#pragma once
// The restaurant settings of one level row.
#include <memory>
#include <string>

#include "game/config/cfg/RestaurantUnlockConfig.h"

namespace cfg::restaurantSystem {

class RestaurantConfig : public BeanBase {
public:
    static constexpr int __ID__ = 994855649;

    explicit RestaurantConfig(const engine::Json& j);
    static std::shared_ptr<RestaurantConfig> DeserializeRestaurantConfig(const engine::Json& j);

    RestaurantSystem::Restaurant RestaurantType;
    std::string RestaurantName;
    float RestaurantOfflineRate;     // share of the cash-box amount per hour away
    float RestaurantMaxOfflineHour;  // cap on the hours counted
    std::shared_ptr<const RestaurantUnlockConfig> UnlockConfig;

    std::string ToString() const override;
    int GetTypeId() const override { return __ID__; }
    void ResolveRef() const {}
};

}  // namespace cfg::restaurantSystem
