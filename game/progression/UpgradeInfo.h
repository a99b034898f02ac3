#pragma once
// The payload of "OnUpgrade": a world upgrade and its value at the level it now has. Raised by the
// upgrade panel on every purchase, and with viaLoading once per configured upgrade at every level
// start, so the stat handles rebuild their upgrade modifiers from the stored levels.
#include "game/framework/WorldDataModel.h"

struct UpgradeInfo {
    UpgradeType upgradeType = UpgradeType::Capacity;
    int Value = 0;            // the value at the new level (a hundredth of a unit for MoveSpeed)
    bool viaLoading = false;  // a stored level re-applied while a level starts; quests ignore these
};

inline constexpr const char* kOnUpgradeEvent = "OnUpgrade";
