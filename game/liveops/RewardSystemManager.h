#pragma once
// The level's reward hub: the reward table, loaded on first use, and granting. Granting needs no
// instance, so a reward claimed while no level is loaded still lands in the wallet.
#include <string>

#include "engine/data/Reflection.h"
#include "game/framework/MonoSingleton.h"
#include "game/liveops/RewardPack.h"
#include "game/liveops/RewardTable.h"
#include "game/liveops/SingleReward.h"

class RewardSystemManager : public MonoSingleton<RewardSystemManager> {
public:
    // "Configs/Global/RewardTable"; a missing asset throws engine::MissingResourceError.
    static RewardTable& RewardTableConfig();
    static void GrantSingleReward(RewardSystem::SingleReward& reward, const std::string& message1, const std::string& message2);
    static std::string GetRewardIcon(RewardSystem::SingleReward& reward) { return reward.GetRewardIcon(); }
    static void GrantRewardPack(const std::string& id, const std::string& message1, const std::string& message2);
    static void GrantRewardPack(RewardSystem::RewardPack& rewardPack, const std::string& message1, const std::string& message2);

    static void Reflect(engine::Fields<RewardSystemManager>&) {}
};
