/*
 * Reads the unlock condition of a restaurant from JSON and prints it, giving the unlock type by
 * name where it has one.
 */
#include "game/config/cfg/RestaurantUnlockConfig.h"

namespace cfg::restaurantSystem {

using namespace cfg::json;

namespace {
// Covers the three known unlock types; the switch has no default branch, so any other number falls
// through to its decimal digits.
std::string UnlockTypeName(RestaurantSystem::RestaurantUnlockType type) {
    using T = RestaurantSystem::RestaurantUnlockType;
    switch (type) {
        case T::StarCount: return "StarCount";
        case T::LevelCount: return "LevelCount";
        case T::Open: return "Open";
    }
    return std::to_string(static_cast<int>(type));
}
}  // namespace

// Both enumerations are plain casts of the integers read, so an unknown number survives loading
// and first shows up as digits in UnlockTypeName.
RestaurantUnlockConfig::RestaurantUnlockConfig(const engine::Json& j)
    : UnlockType(static_cast<RestaurantSystem::RestaurantUnlockType>(ReadInt(j, "unlockType"))),
      NeedCheckRestaurant(static_cast<RestaurantSystem::Restaurant>(ReadInt(j, "needCheckRestaurant"))),
      StarCount(ReadInt(j, "starCount")),
      LevelCount(ReadInt(j, "levelCount")) {}

std::shared_ptr<RestaurantUnlockConfig> RestaurantUnlockConfig::DeserializeRestaurantUnlockConfig(const engine::Json& j) {
    return std::make_shared<RestaurantUnlockConfig>(j);
}

std::string RestaurantUnlockConfig::ToString() const {
    return "{ unlockType:" + UnlockTypeName(UnlockType) +
           ",needCheckRestaurant:" + RestaurantSystem::RestaurantName(NeedCheckRestaurant) +
           ",starCount:" + Text(StarCount) + ",levelCount:" + Text(LevelCount) + ",}";
}

}  // namespace cfg::restaurantSystem
