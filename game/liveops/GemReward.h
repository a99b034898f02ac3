/*
 * Declares a gem reward that can be taken at any time and is not unique, so repeated grants add
 * up.
 */
#pragma once
// Gems: the whole part of the amount.
#include "game/liveops/SingleReward.h"

namespace RewardSystem {

class GemReward : public SingleReward {
public:
    void GetReward(const std::string& source1, const std::string& source2) override;
    std::string GetRewardIcon() override;
    std::string GetRewardAmountStr() override;
    // Returns the configured amount uncut, so it can differ from the truncated count that is
    // granted and shown.
    double GetRewardAmount() override { return ConfigAmount(); }
    bool CanGetReward() override { return true; }
    bool IsUniqueReward() override { return false; }
};

}  // namespace RewardSystem
