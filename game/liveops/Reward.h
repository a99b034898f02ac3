#pragma once
// A reward made from a designer record of type T and granted with a (category, source) pair that
// goes on to the wallet's analytics.
#include <string>

#include "game/liveops/IReward.h"

namespace RewardSystem {

template <class T>
class Reward : public IReward {
public:
    virtual void InitReward(T config) = 0;
    virtual void GetReward(const std::string& source1, const std::string& source2) = 0;
};

}  // namespace RewardSystem
