/*
 * Builds a pack's rewards from its config and grants them one after another. Entries that make no
 * reward keep their slot as null until GetReward steps over them.
 */
#include "game/liveops/RewardPack.h"

#include "engine/log/Log.h"
#include "game/liveops/RewardCreator.h"
#include "game/liveops/RewardSystemManager.h"

namespace RewardSystem {

void RewardPack::InitReward(const RewardConfig::RewardPackConfig* config) {
    // Clearing first lets a pack be initialised again without doubling its rewards.
    rewards.clear();
    if (!config) return;
    id = config->id;
    // The pointer made for each entry has an empty owner, so it neither counts nor deletes; the
    // config must stay alive and in place while the rewards are used.
    for (const auto& entry : config->rewardConfigs) {
        // The table outlives every pack made from it, so the rewards share its records.
        auto shared = std::shared_ptr<RewardConfig::SingleRewardConfig>(
            std::shared_ptr<void>(), const_cast<RewardConfig::SingleRewardConfig*>(&entry));
        rewards.push_back(RewardCreator::CreateSingleReward(shared));
    }
}

void RewardPack::GetReward(const std::string& source1, const std::string& source2) {
    // Id "A1" with source "Shop" gives "RewardPack_IdA1Shop".
    const std::string prefix = "RewardPack_Id" + id;
    for (size_t i = 0; i < rewards.size(); ++i) {
        if (!rewards[i]) {
            engine::Log::Warning("Reward pack " + id + ": entry " + std::to_string(i) + " has no reward kind and is skipped");
            continue;
        }
        RewardSystemManager::GrantSingleReward(*rewards[i], prefix + source1, prefix + source2);
    }
}

}  // namespace RewardSystem
