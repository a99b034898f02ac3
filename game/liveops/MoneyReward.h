#pragma once
// Cash: the amount itself, or for "MoneyBox" a multiple of the current star count's cash-box value.
#include "game/liveops/SingleReward.h"

namespace RewardSystem {

class MoneyReward : public SingleReward {
public:
    struct ExtraParam {
        static constexpr const char* Normal = "Normal";
        static constexpr const char* MoneyBox = "MoneyBox";
    };

    void GetReward(const std::string& source1, const std::string& source2) override;
    std::string GetRewardIcon() override;
    std::string GetRewardAmountStr() override;
    double GetRewardAmount() override;
    bool CanGetReward() override { return true; }
    bool IsUniqueReward() override { return false; }

    // moneyRate times the cash-box row of the star count (the last row past the end), truncated to
    // tens; 100 when that comes to 0. Read afresh on every call, so it follows the stars.
    static double GetMoneyBoxBaseMoney(double moneyRate);
};

}  // namespace RewardSystem
