#pragma once
// The designer table of reward packs ("Configs/Global/RewardTable"), looked up by pack id.
#include <map>
#include <string>
#include <vector>

#include "engine/data/Reflection.h"
#include "game/liveops/RewardConfig.h"

struct RewardTypeEntry {
    int rewardID = 0;
    RewardSystem::RewardType rewardType = RewardSystem::RewardType::NULL_;

    static void Reflect(engine::Fields<RewardTypeEntry>& f) {
        f.Field("rewardID", &RewardTypeEntry::rewardID).Field("rewardType", &RewardTypeEntry::rewardType);
    }
};

class RewardTable {
public:
    static constexpr const char* kPath = "Configs/Global/RewardTable";

    std::map<std::string, RewardSystem::RewardConfig::RewardPackConfig> rewardPacksDict;
    std::vector<RewardTypeEntry> rewardTypeEntries;  // read by nothing yet

    // The pack of `id`; null, after logging an error, when the table has none.
    const RewardSystem::RewardConfig::RewardPackConfig* GetRewardPackConfig(const std::string& id) const;

    static void Reflect(engine::Fields<RewardTable>& f) {
        f.Field("rewardPacksDict", &RewardTable::rewardPacksDict).Field("rewardTypeEntries", &RewardTable::rewardTypeEntries);
    }
};
