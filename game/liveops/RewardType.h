#pragma once
// What a reward grants. Only Money to Skin make a reward; NULL_ and AbilityItem make none.
namespace RewardSystem {

enum class RewardType { NULL_ = -1, Money = 0, Gem = 1, Ticket = 2, Token = 3, Skin = 4, AbilityItem = 5 };

// The designer names ("NULL", "Money", ...) for reading assets.
void RegisterRewardTypeNames();

}  // namespace RewardSystem
