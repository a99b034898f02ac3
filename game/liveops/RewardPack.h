#pragma once
// Several single rewards under a pack id, granted in config order.
#include <memory>
#include <string>
#include <vector>

#include "game/liveops/Reward.h"
#include "game/liveops/SingleReward.h"

namespace RewardSystem {

class RewardPack : public Reward<const RewardConfig::RewardPackConfig*> {
public:
    std::string id;
    // An entry whose kind makes no reward is kept as null, so indexes match the config.
    std::vector<std::shared_ptr<SingleReward>> rewards;

    // A null config (a missing pack id) makes an empty pack.
    void InitReward(const RewardConfig::RewardPackConfig* config) override;
    // Each reward with "RewardPack_Id" + id prefixed to both texts; null entries are skipped with a warning.
    void GetReward(const std::string& source1, const std::string& source2) override;
};

}  // namespace RewardSystem
