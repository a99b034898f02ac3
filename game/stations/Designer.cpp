#include "game/stations/Designer.h"

#include <cmath>
#include <limits>
#include <random>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "game/config/Config.h"
#include "game/config/SceneVariablesConfig.h"
#include "game/framework/SceneVariables.h"
#include "game/stations/Item.h"
#include "game/stations/Slot.h"

namespace {

}  // namespace

int Designer::CalculateMoneyItemCount(double totalValue) {
    return CalculateMoneyItemCount(totalValue, Config::GetCurrentLevelConfig().valuePerMoneyObj);
}

int Designer::CalculateMoneyItemCount(double totalValue, double valuePerMoneyObj) {
    const double q = totalValue / valuePerMoneyObj;
    if (std::isinf(q) || std::isnan(q) || q <= 1) return 1;
    const double whole = std::trunc(q);
    // A huge pile still shows a countable number of bills.
    if (whole >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return whole > 1 ? static_cast<int>(whole) : 1;
}

double Designer::CalculateStoragePrice(const std::vector<std::shared_ptr<Slot>>& slots) {
    double sum = 0;
    for (const auto& slot : slots)
        if (slot && slot->item) sum += SceneVariables::GetItemPriceOf(slot->item->CurItemPriceAdd());
    return sum;
}

double Designer::CalculateNeedDicPrice(const std::map<ItemType, int>& needDic) {
    double sum = 0;
    for (const auto& [type, count] : needDic) sum += SceneVariables::GetItemPrice(type) * count;
    return sum;
}

int Designer::RandomIndex(int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(engine::Random::Engine());
}
