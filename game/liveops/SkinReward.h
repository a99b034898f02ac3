#pragma once
// A player skin, named by the config's extra text ("Style3"); unique. Granting owns the skin and puts
// it on; it is grantable while the skin system is switched on and the skin is not owned yet.
#include "game/liveops/SingleReward.h"

namespace RewardSystem {

class SkinReward : public SingleReward {
public:
    // The skin's value name ("Style3"); empty when the text names none.
    std::string playerSkinName;

    void InitReward(SingleRewardConfigRef config) override;
    void GetReward(const std::string& source1, const std::string& source2) override;
    std::string GetRewardIcon() override;
    std::string GetRewardAmountStr() override { return "1"; }
    double GetRewardAmount() override { return 1; }
    bool CanGetReward() override;
    bool IsUniqueReward() override { return true; }
};

}  // namespace RewardSystem
