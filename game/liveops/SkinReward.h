#pragma once
// A player skin, named by the config's extra text; unique. Owning and wearing skins come with the
// skin shop, so until then a skin reward is never grantable.
#include "game/liveops/SingleReward.h"

namespace RewardSystem {

class SkinReward : public SingleReward {
public:
    // The skin's value name ("Style3"); empty when the text names none.
    std::string playerSkinName;

    void InitReward(SingleRewardConfigRef config) override;
    void GetReward(const std::string& source1, const std::string& source2) override;
    std::string GetRewardIcon() override { return {}; }
    std::string GetRewardAmountStr() override { return "1"; }
    double GetRewardAmount() override { return 1; }
    bool CanGetReward() override;
    bool IsUniqueReward() override { return true; }
};

}  // namespace RewardSystem
