#pragma once
// The base stats of a staff member at one cleaner-home build level, as the tuning asset lists them.
#include "engine/data/Reflection.h"

namespace EatInSystem {

struct CleanerStat {
    float moveSpeed = 0;          // units per second
    int capacity = 0;             // items per carrier
    float fillingTime = 0;        // seconds to pick up one item
    float cleanTime = 0;          // seconds to wipe a clean zone
    float recycleTrashMoney = 0;  // money factor of its tips

    static void Reflect(engine::Fields<CleanerStat>& f) {
        f.Field("moveSpeed", &CleanerStat::moveSpeed)
            .Field("capacity", &CleanerStat::capacity)
            .Field("fillingTime", &CleanerStat::fillingTime)
            .Field("cleanTime", &CleanerStat::cleanTime)
            .Field("recycleTrashMoney", &CleanerStat::recycleTrashMoney);
    }
};

}  // namespace EatInSystem
