/*
 * Turns cash values into bill counts, adds up item prices and draws random indices. The bill count
 * with one argument takes the value per bill from the current level's config and passes it to the
 * other overload. The generator is an application service, so all RandomIndex calls advance one
 * sequence.
 */
#include "game/stations/Designer.h"

#include <cmath>
#include <random>

#include "engine/core/Application.h"
#include "game/config/Config.h"
#include "game/config/SceneVariablesConfig.h"
#include "game/framework/SceneVariables.h"
#include "game/stations/Item.h"
#include "game/stations/Slot.h"

namespace {

// A fixed seed per application: a headless run with the same input gives the same report.
struct DesignerRandom {
    std::mt19937 engine{0xD351u};
};

}  // namespace

int Designer::CalculateMoneyItemCount(double totalValue) {
    return CalculateMoneyItemCount(totalValue, Config::GetCurrentLevelConfig().valuePerMoneyObj);
}

int Designer::CalculateMoneyItemCount(double totalValue, double valuePerMoneyObj) {
    const double q = totalValue / valuePerMoneyObj;
    // A value per bill of 0 gives infinity or NaN, which must not reach the cast to int. 25 at 10
    // per bill is 2.5 and gives 2; 7 at 10 gives 1.
    if (std::isinf(q) || std::isnan(q) || q <= 1) return 1;
    const double whole = std::trunc(q);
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
    auto& random = engine::Application::Current().GetOrAddService<DesignerRandom>();
    // Both bounds of the distribution are inclusive, hence count - 1.
    return std::uniform_int_distribution<int>(0, count - 1)(random.engine);
}
