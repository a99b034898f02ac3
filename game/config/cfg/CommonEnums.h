#pragma once
// Enumerations the table generator emits beside the records; the game reads the equivalent
// RestaurantSystem enumerations instead.
namespace cfg::common {

enum class Restaurant {
    NULL_ = 0,
    Restaurant1 = 1, Restaurant2, Restaurant3, Restaurant4, Restaurant5,
    Restaurant6, Restaurant7, Restaurant8, Restaurant9, Restaurant10,
};

enum class RestaurantUnlockType { StarCount = 0, LevelCount = 1, Open = 2 };

}  // namespace cfg::common
