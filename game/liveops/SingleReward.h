#pragma once
// One grantable thing of a kind. The config record is shared with whoever built the reward, so a
// change to it shows in the reward's amount and text.
#include <memory>
#include <string>

#include "game/liveops/Reward.h"
#include "game/liveops/RewardConfig.h"

namespace RewardSystem {

using SingleRewardConfigRef = std::shared_ptr<RewardConfig::SingleRewardConfig>;

class SingleReward : public Reward<SingleRewardConfigRef> {
public:
    SingleRewardConfigRef rewardConfig;

    RewardType GetRewardType() const { return rewardConfig ? rewardConfig->rewardType : RewardType::NULL_; }

    void InitReward(SingleRewardConfigRef config) override { rewardConfig = std::move(config); }
    // Changes the wallet (or the skin data) at once and saves it in the same call.
    void GetReward(const std::string& source1, const std::string& source2) override = 0;
    // The icon sprite (a resource path), or "" when the icon is missing.
    virtual std::string GetRewardIcon() = 0;
    virtual std::string GetRewardAmountStr() = 0;
    virtual double GetRewardAmount() = 0;
    virtual bool CanGetReward() = 0;
    virtual bool IsUniqueReward() = 0;

protected:
    double ConfigAmount() const { return rewardConfig ? rewardConfig->amount : 0.0; }
};

// The whole part of `amount` within the wallet's 32-bit counts: saturates at the ends, NaN gives 0.
int TruncatedCount(double amount);

}  // namespace RewardSystem
