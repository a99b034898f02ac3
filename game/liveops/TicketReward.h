#pragma once
// Tickets: the whole part of the amount, fixed when the reward is made.
#include "game/liveops/SingleReward.h"

namespace RewardSystem {

class TicketReward : public SingleReward {
public:
    int ticketCount = 0;

    void InitReward(SingleRewardConfigRef config) override;
    void GetReward(const std::string& source1, const std::string& source2) override;
    std::string GetRewardIcon() override;
    std::string GetRewardAmountStr() override { return std::to_string(ticketCount); }
    double GetRewardAmount() override { return ticketCount; }
    bool CanGetReward() override { return true; }
    bool IsUniqueReward() override { return false; }
};

}  // namespace RewardSystem
