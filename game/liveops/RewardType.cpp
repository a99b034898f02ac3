#include "game/liveops/RewardType.h"

#include "engine/data/Reflection.h"

namespace RewardSystem {

void RegisterRewardTypeNames() {
    // An empty kind reads as NULL: the entry makes no reward and a pack skips it with a warning.
    engine::Enums::Register<RewardType>({{"NULL", RewardType::NULL_},
                                         {"", RewardType::NULL_},
                                         {"Money", RewardType::Money},
                                         {"Gem", RewardType::Gem},
                                         {"Ticket", RewardType::Ticket},
                                         {"Token", RewardType::Token},
                                         {"Skin", RewardType::Skin},
                                         {"AbilityItem", RewardType::AbilityItem}});
}

}  // namespace RewardSystem
