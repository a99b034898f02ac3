#pragma once
// Shared cadences and the design formulas of items and cash.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/stations/ItemType.h"

struct Slot;

class Designer {
public:
    // Seconds between two hand-overs at the sink, the trash can, table service, customers putting
    // food down and the bills of a money burst.
    static constexpr float WITHDRAW_INTERVAL = 0.08f;

    // Bills shown for a cash value: value / the level's cash per bill, truncated, at least 1 (also
    // when the quotient is infinite).
    static int CalculateMoneyItemCount(double totalValue);
    static int CalculateMoneyItemCount(double totalValue, double valuePerMoneyObj);
    // The prices of the items the slots hold.
    static double CalculateStoragePrice(const std::vector<std::shared_ptr<Slot>>& slots);
    // Sum of type price x count.
    static double CalculateNeedDicPrice(const std::map<ItemType, int>& needDic);

    // A uniform draw from 0 to count - 1 (count > 0), from the run's own generator.
    static int RandomIndex(int count);

    class Achievement {
    public:
        static std::string GetAchievementDescriptionFormat() { return {}; }
        static std::string GetAchievementProgressFormat() { return {}; }
    };
};
