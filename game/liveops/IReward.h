#pragma once
// The mark shared by every reward, single or pack.
namespace RewardSystem {

class IReward {
public:
    virtual ~IReward() = default;
};

}  // namespace RewardSystem
