#pragma once
// The restaurants of the world map. A restaurant's number is its level number.
#include <string>

namespace RestaurantSystem {

enum class Restaurant {
    NULL_ = 0,
    Restaurant1 = 1, Restaurant2, Restaurant3, Restaurant4, Restaurant5,
    Restaurant6, Restaurant7, Restaurant8, Restaurant9, Restaurant10,
};

// "NULL", "Restaurant1" ... "Restaurant10"; any other number gives its decimal digits.
std::string RestaurantName(int value);
inline std::string RestaurantName(Restaurant r) { return RestaurantName(static_cast<int>(r)); }

}  // namespace RestaurantSystem
