/*
 * Builds one restaurant record from a JSON object, including its nested unlock record, and can
 * print it back as a single line of text.
 */
#include "game/config/cfg/RestaurantConfig.h"

namespace cfg::restaurantSystem {

using namespace cfg::json;

// The number read for restaurantType is cast without a range check, so a value with no enumerator
// is kept as it is.
RestaurantConfig::RestaurantConfig(const engine::Json& j)
    : RestaurantType(static_cast<RestaurantSystem::Restaurant>(ReadInt(j, "restaurantType"))),
      RestaurantName(ReadString(j, "restaurantName")),
      RestaurantOfflineRate(ReadFloat(j, "restaurantOfflineRate")),
      RestaurantMaxOfflineHour(ReadFloat(j, "restaurantMaxOfflineHour")),
      UnlockConfig(ReadRecord<std::shared_ptr<const RestaurantUnlockConfig>>(
          j, "unlockConfig", [](const engine::Json& r) { return RestaurantUnlockConfig::DeserializeRestaurantUnlockConfig(r); })) {}

std::shared_ptr<RestaurantConfig> RestaurantConfig::DeserializeRestaurantConfig(const engine::Json& j) {
    return std::make_shared<RestaurantConfig>(j);
}

// Needs a non-null UnlockConfig, since the nested record prints itself into this text. The comma
// before the closing brace belongs to the format.
std::string RestaurantConfig::ToString() const {
    return "{ restaurantType:" + RestaurantSystem::RestaurantName(RestaurantType) + ",restaurantName:" +
           RestaurantName + ",restaurantOfflineRate:" + Text(RestaurantOfflineRate) +
           ",restaurantMaxOfflineHour:" + Text(RestaurantMaxOfflineHour) + ",unlockConfig:" + UnlockConfig->ToString() +
           ",}";
}

}  // namespace cfg::restaurantSystem
