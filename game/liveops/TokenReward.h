#pragma once
// Tokens: the whole part of the amount, fixed when the reward is made; shown with the experience icon.
#include "game/liveops/SingleReward.h"

namespace RewardSystem {

class TokenReward : public SingleReward {
public:
    int tokenCount = 0;

    void InitReward(SingleRewardConfigRef config) override;
    void GetReward(const std::string& source1, const std::string& source2) override;
    std::string GetRewardIcon() override;
    std::string GetRewardAmountStr() override { return std::to_string(tokenCount); }
    double GetRewardAmount() override { return tokenCount; }
    bool CanGetReward() override { return true; }
    bool IsUniqueReward() override { return false; }
};

}  // namespace RewardSystem
