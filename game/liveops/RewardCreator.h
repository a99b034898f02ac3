#pragma once
// Makes rewards from their records.
#include <memory>
#include <string>

#include "game/liveops/RewardPack.h"
#include "game/liveops/SingleReward.h"

namespace RewardSystem {

class RewardCreator {
public:
    // Null for a kind that makes no reward (NULL, AbilityItem, anything else); a null config warns.
    static std::shared_ptr<SingleReward> CreateSingleReward(SingleRewardConfigRef config);
    static SingleRewardConfigRef CreateSingleRewardConfig(RewardType rewardType, double amount, const std::string& extraParam);
    static std::shared_ptr<SingleReward> CreateSingleReward(RewardType rewardType, double amount, const std::string& extraParam);
    static std::shared_ptr<RewardPack> CreateRewardPack(const RewardConfig::RewardPackConfig* rewardConfigs);
    // The pack of the reward table; an empty pack (after the table's error) when the id is missing.
    static std::shared_ptr<RewardPack> CreateRewardPack(const std::string& id);
};

}  // namespace RewardSystem
