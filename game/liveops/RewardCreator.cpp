/*
 * Turns reward records into reward objects. Single rewards all end in the overload that takes a
 * config, which picks the class by kind and then initialises it. Packs fill themselves in
 * RewardPack::InitReward, which comes back here for each entry.
 */
#include "game/liveops/RewardCreator.h"

#include "engine/log/Log.h"
#include "game/liveops/GemReward.h"
#include "game/liveops/MoneyReward.h"
#include "game/liveops/RewardSystemManager.h"
#include "game/liveops/SkinReward.h"
#include "game/liveops/TicketReward.h"
#include "game/liveops/TokenReward.h"

namespace RewardSystem {

std::shared_ptr<SingleReward> RewardCreator::CreateSingleReward(SingleRewardConfigRef config) {
    if (!config) {
        engine::Log::Warning("A reward without a config makes no reward");
        return nullptr;
    }
    std::shared_ptr<SingleReward> reward;
    switch (config->rewardType) {
        case RewardType::Money: reward = std::make_shared<MoneyReward>(); break;
        case RewardType::Gem: reward = std::make_shared<GemReward>(); break;
        case RewardType::Ticket: reward = std::make_shared<TicketReward>(); break;
        case RewardType::Token: reward = std::make_shared<TokenReward>(); break;
        case RewardType::Skin: reward = std::make_shared<SkinReward>(); break;
        // A kind without a class gives null with no log, unlike a missing config, so callers must
        // test the result.
        default: return nullptr;
    }
    // The kind is read before this line because config may be empty after the move.
    reward->InitReward(std::move(config));
    return reward;
}

SingleRewardConfigRef RewardCreator::CreateSingleRewardConfig(RewardType rewardType, double amount, const std::string& extraParam) {
    auto config = std::make_shared<RewardConfig::SingleRewardConfig>();
    config->rewardType = rewardType;
    config->amount = amount;
    config->extraParam = extraParam;
    return config;
}

std::shared_ptr<SingleReward> RewardCreator::CreateSingleReward(RewardType rewardType, double amount, const std::string& extraParam) {
    // The record made here is held by shared pointer, so it needs no table behind it and lives as
    // long as something refers to it.
    return CreateSingleReward(CreateSingleRewardConfig(rewardType, amount, extraParam));
}

std::shared_ptr<RewardPack> RewardCreator::CreateRewardPack(const RewardConfig::RewardPackConfig* rewardConfigs) {
    auto pack = std::make_shared<RewardPack>();
    // Null is passed on as it is; the pack handles it and stays empty, so the result here is never
    // null.
    pack->InitReward(rewardConfigs);
    return pack;
}

std::shared_ptr<RewardPack> RewardCreator::CreateRewardPack(const std::string& id) {
    // The rewards in this pack point into the table's own records instead of copying them.
    return CreateRewardPack(RewardSystemManager::RewardTableConfig().GetRewardPackConfig(id));
}

}  // namespace RewardSystem
