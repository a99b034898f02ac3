#include "game/liveops/SkinReward.h"

#include "engine/log/Log.h"

namespace RewardSystem {

void SkinReward::InitReward(SingleRewardConfigRef config) {
    SingleReward::InitReward(std::move(config));
    playerSkinName = rewardConfig ? rewardConfig->extraParam : std::string();
}

void SkinReward::GetReward(const std::string&, const std::string&) {
    // Callers ask CanGetReward first; with no skin system there is nothing to own or put on.
    engine::Log::Warning("Skin reward " + playerSkinName + " not granted: the skin system is switched off");
}

// Owning and wearing skins come with the skin shop; until then no skin can be granted.
bool SkinReward::CanGetReward() { return false; }

}  // namespace RewardSystem
