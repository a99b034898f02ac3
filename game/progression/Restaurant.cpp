/*
 * Turns a restaurant number into text: 3 gives "Restaurant3", 12 gives "12".
 */
#include "game/progression/Restaurant.h"

namespace RestaurantSystem {

std::string RestaurantName(int value) {
    if (value == 0) return "NULL";
    if (value >= 1 && value <= 10) return "Restaurant" + std::to_string(value);
    return std::to_string(value);
}

}  // namespace RestaurantSystem
