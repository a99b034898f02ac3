/*
 * Finds a pack with a lookup that never inserts, so a miss leaves the table unchanged; the
 * returned pointer refers into rewardPacksDict.
 */
#include "game/liveops/RewardTable.h"

#include "engine/log/Log.h"

const RewardSystem::RewardConfig::RewardPackConfig* RewardTable::GetRewardPackConfig(const std::string& id) const {
    auto it = rewardPacksDict.find(id);
    if (it == rewardPacksDict.end()) {
        engine::Log::Error("Reward pack with id " + id + " not found");
        return nullptr;
    }
    return &it->second;
}
