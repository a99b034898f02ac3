/*
 * Grants rewards by passing the two message strings on to the reward object's own GetReward. The
 * id overload has RewardCreator build a pack, then goes through the pack overload, so a pack is
 * granted the same way whichever form the caller uses.
 */
#include "game/liveops/RewardSystemManager.h"

#include "game/config/ConfigAssets.h"
#include "game/liveops/RewardCreator.h"

RewardTable& RewardSystemManager::RewardTableConfig() { return ConfigAssets::Load<RewardTable>(RewardTable::kPath); }

void RewardSystemManager::GrantSingleReward(RewardSystem::SingleReward& reward, const std::string& message1,
                                            const std::string& message2) {
    reward.GetReward(message1, message2);
}

void RewardSystemManager::GrantRewardPack(const std::string& id, const std::string& message1, const std::string& message2) {
    GrantRewardPack(*RewardSystem::RewardCreator::CreateRewardPack(id), message1, message2);
}

void RewardSystemManager::GrantRewardPack(RewardSystem::RewardPack& rewardPack, const std::string& message1,
                                          const std::string& message2) {
    rewardPack.GetReward(message1, message2);
}
