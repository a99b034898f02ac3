/*
 * Pays cash and shows the same figure. Grant and text both go through GetRewardAmount, which
 * returns the configured amount or, for a cash-box reward, a sum worked out from the current star
 * count. That sum is computed anew each time, so a text made before a star is gained can differ
 * from the later grant.
 */
#include "game/liveops/MoneyReward.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "game/config/Config.h"
#include "game/config/IconConfig.h"
#include "game/config/MoneyConfig.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/Managers.h"
#include "game/framework/ResourceManager.h"
#include "game/framework/VantoUtility.h"
#include "game/progression/StarSystem.h"

namespace RewardSystem {

void MoneyReward::GetReward(const std::string& source1, const std::string& source2) {
    CurrencyDataModel& wallet = Data::Currency();
    wallet.AddCash(GetRewardAmount(), source1, source2);
    wallet.Save();
}

std::string MoneyReward::GetRewardIcon() { return Managers::Resource().LoadIcon(Config::Icon().moneyIcon); }

std::string MoneyReward::GetRewardAmountStr() { return VantoUtility::ToCashFormatString(GetRewardAmount()); }

double MoneyReward::GetRewardAmount() {
    if (rewardConfig && rewardConfig->extraParam == ExtraParam::MoneyBox) return GetMoneyBoxBaseMoney(rewardConfig->amount);
    return ConfigAmount();
}

double MoneyReward::GetMoneyBoxBaseMoney(double moneyRate) {
    const auto& rows = Config::MoneyConfig().cashBoxConfigList;
    if (rows.empty()) return 100;
    const int stars = StarSystem::StarCount();
    // With 5 rows, 3 stars read row 3 and 7 stars read row 4; a negative count also takes the last
    // row.
    const size_t index = stars >= 0 && static_cast<size_t>(stars) < rows.size() ? static_cast<size_t>(stars) : rows.size() - 1;
    // The row's value passes through single precision as the designers' tables always have; the
    // product stays in 64 bits so a large row times a large rate cannot wrap.
    const double value = static_cast<double>(static_cast<float>(rows[index].money)) * moneyRate;
    int64_t whole = 0;
    // Not-a-number skips the conversion, leaving 0, which ends as 100.
    if (!std::isnan(value)) {
        const double t = std::trunc(value);
        constexpr double limit = 9.0e18;
        // Converting a double outside the int64_t range is undefined, so the value is held at
        // 9.0e18 either way first.
        whole = t >= limit ? static_cast<int64_t>(limit) : t <= -limit ? -static_cast<int64_t>(limit) : static_cast<int64_t>(t);
    }
    // Integer division drops the last digit: 255 at rate 0.5 gives 127.5, then 127, then 120. A
    // result of 9 becomes 0 and so pays 100.
    whole = whole / 10 * 10;
    return whole == 0 ? 100.0 : static_cast<double>(whole);
}

}  // namespace RewardSystem
