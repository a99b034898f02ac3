#pragma once
// The cash lists of a level (variants A and B per level). Readers pick the row at the star count, or
// the last row past the end.
#include <vector>

#include "engine/data/Reflection.h"

struct LevelCashData {
    int level = 0;
    double money = 0;
    static void Reflect(engine::Fields<LevelCashData>& f);
};

class MoneyConfig {
public:
    float cashBoxMultiple = 2;  // read by nothing
    std::vector<LevelCashData> regularCashConfigList;     // the shop's money cells
    std::vector<LevelCashData> cashBoxConfigList;         // rewarded cash boxes and offline income
    std::vector<LevelCashData> buildCompletePopCashList;  // the pop-up after a build completes

    static void Reflect(engine::Fields<MoneyConfig>& f);
};
