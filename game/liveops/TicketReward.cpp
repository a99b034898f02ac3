/*
 * Credits a ticket count, worked out once in InitReward, to the currency wallet.
 */
#include "game/liveops/TicketReward.h"

#include "game/config/Config.h"
#include "game/config/IconConfig.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/Managers.h"
#include "game/framework/ResourceManager.h"

namespace RewardSystem {

void TicketReward::InitReward(SingleRewardConfigRef config) {
    SingleReward::InitReward(std::move(config));
    // Needs the base call above, which stores the config that ConfigAmount reads. An amount of 2.9
    // gives 2 tickets; a null config gives 0.
    ticketCount = TruncatedCount(ConfigAmount());
}

void TicketReward::GetReward(const std::string& source1, const std::string& source2) {
    CurrencyDataModel& wallet = Data::Currency();
    wallet.AddTickets(ticketCount, source1, source2);
    // Saved after the add, so the new balance is written.
    wallet.Save();
}

std::string TicketReward::GetRewardIcon() { return Managers::Resource().LoadIcon(Config::Icon().ticketIcon); }

}  // namespace RewardSystem
