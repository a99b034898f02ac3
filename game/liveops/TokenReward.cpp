/*
 * Credits a token count, worked out once in InitReward, to the currency wallet.
 */
#include "game/liveops/TokenReward.h"

#include "game/config/Config.h"
#include "game/config/IconConfig.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/Managers.h"
#include "game/framework/ResourceManager.h"

namespace RewardSystem {

void TokenReward::InitReward(SingleRewardConfigRef config) {
    SingleReward::InitReward(std::move(config));
    // Reads the config stored by the base call above, so the order matters. An amount of 7.8 gives
    // 7 tokens; a null config gives 0.
    tokenCount = TruncatedCount(ConfigAmount());
}

void TokenReward::GetReward(const std::string& source1, const std::string& source2) {
    CurrencyDataModel& wallet = Data::Currency();
    wallet.AddToken(tokenCount, source1, source2);
    // Saving last puts the added tokens into the saved wallet.
    wallet.Save();
}

std::string TokenReward::GetRewardIcon() { return Managers::Resource().LoadIcon(Config::Icon().expIcon); }

}  // namespace RewardSystem
