#pragma once
// The world upgrades of the current level as a whole: re-applying their stored levels when a level
// starts, their names, and the run report's "progression" keys of the upgrades, the world map's
// travels and the player's speed and capacity.
#include <string>

#include "game/framework/WorldDataModel.h"

class UpgradeCellConfig;

namespace WorldUpgrades {

// "Capacity", "MoveSpeed", "CustomerCount", "GlobalCashMul"; other numbers give their digits.
std::string TypeName(UpgradeType type);
// The value of the cell's upgrade at its stored level (pair level - 1), 0 for a cell without pairs.
int StoredValue(const UpgradeCellConfig& cell);
// Raises "OnUpgrade" with viaLoading once per upgrade of the current level's world configuration, in
// list order, with the value of its stored level, then pushes the player's capacity (front carrier)
// and speed. Run at every level start, after the spawn.
void ReapplyStored();

// The saved count of world-map travels to another restaurant.
int TravelCount();
void CountTravel();
inline constexpr const char* kTravelCountKey = "WorldMapTravelCount";

// Adds "progression": upgrades (level by type name), travels, speed and capacity (the player's stats)
// to the run report; once per run.
void AddReportProvider();

}  // namespace WorldUpgrades
