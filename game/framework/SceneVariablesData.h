#pragma once
// One level's saved models, fetched with the level's instance id (the restaurant name one below the
// level number: level 1 is "NULL", level 2 "Restaurant1") on first use.
#include <string>

#include "game/progression/Restaurant.h"

class GameDataModel;

class SceneVariablesData {
public:
    explicit SceneVariablesData(int restaurant) : restaurant_(restaurant) {}

    // The restaurant value, level − 1.
    int Restaurant() const { return restaurant_; }
    std::string InstanceId() const { return RestaurantSystem::RestaurantName(restaurant_); }

    GameDataModel& Game();

private:
    int restaurant_;
    GameDataModel* game_ = nullptr;
};
