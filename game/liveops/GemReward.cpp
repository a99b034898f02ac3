/*
 * Pays gems into the wallet and gives their icon and amount text. Grant and text both pass the
 * configured amount through TruncatedCount, so the number shown is the number added, and the
 * wallet is saved right after.
 */
#include "game/liveops/GemReward.h"

#include "game/config/Config.h"
#include "game/config/IconConfig.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/Managers.h"
#include "game/framework/ResourceManager.h"

namespace RewardSystem {

void GemReward::GetReward(const std::string& source1, const std::string& source2) {
    CurrencyDataModel& wallet = Data::Currency();
    wallet.AddGem(TruncatedCount(ConfigAmount()), source1, source2);
    wallet.Save();
}

std::string GemReward::GetRewardIcon() { return Managers::Resource().LoadIcon(Config::Icon().gemIcon); }

std::string GemReward::GetRewardAmountStr() { return std::to_string(TruncatedCount(ConfigAmount())); }

}  // namespace RewardSystem
