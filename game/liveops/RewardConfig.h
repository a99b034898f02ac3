#pragma once
// The designer records of rewards: one grantable thing, and a pack of them under a string id.
#include <string>
#include <vector>

#include "engine/data/Reflection.h"
#include "game/liveops/RewardType.h"

namespace RewardSystem::RewardConfig {

struct SingleRewardConfig {
    RewardType rewardType = RewardType::NULL_;
    // Cash, gems, tickets or tokens; for a cash-box cash reward the multiple of the cash-box value.
    double amount = 0;
    // Cash: "Normal" or "MoneyBox"; a skin: the skin's name; ignored by the other kinds.
    std::string extraParam;

    static void Reflect(engine::Fields<SingleRewardConfig>& f) {
        f.Field("rewardType", &SingleRewardConfig::rewardType)
            .Field("amount", &SingleRewardConfig::amount)
            .Field("extraParam", &SingleRewardConfig::extraParam);
    }
};

struct RewardPackConfig {
    std::string id;
    std::vector<SingleRewardConfig> rewardConfigs;  // granted in this order

    static void Reflect(engine::Fields<RewardPackConfig>& f) {
        f.Field("id", &RewardPackConfig::id).Field("rewardConfigs", &RewardPackConfig::rewardConfigs);
    }
};

}  // namespace RewardSystem::RewardConfig
