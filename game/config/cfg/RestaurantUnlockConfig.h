/*
 * Declares the plain value record that RestaurantConfig holds through a shared pointer to const.
 */
#pragma once
// When a restaurant unlocks: a row record nested in each level row.
#include <memory>
#include <string>

#include "game/config/cfg/BeanBase.h"
#include "game/progression/Restaurant.h"
#include "game/progression/RestaurantDataModel.h"

namespace cfg::restaurantSystem {

class RestaurantUnlockConfig : public BeanBase {
public:
    // Identifies the record type at run time through GetTypeId.
    static constexpr int __ID__ = -1104470011;

    explicit RestaurantUnlockConfig(const engine::Json& j);
    static std::shared_ptr<RestaurantUnlockConfig> DeserializeRestaurantUnlockConfig(const engine::Json& j);

    RestaurantSystem::RestaurantUnlockType UnlockType;
    RestaurantSystem::Restaurant NeedCheckRestaurant;
    int StarCount;
    int LevelCount;

    std::string ToString() const override;
    int GetTypeId() const override { return __ID__; }
    // Empty because the record holds only numbers and enumeration values, with no pointer to
    // another row to fill in.
    void ResolveRef() const {}
};

}  // namespace cfg::restaurantSystem
