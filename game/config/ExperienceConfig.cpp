/*
 * Binds the star-level entries and their bonus items to named fields for the reflection reader,
 * and hands out one entry by index as a reference into the loaded list.
 */
#include "game/config/ExperienceConfig.h"

#include <algorithm>
#include <stdexcept>

void UnlockedXPItemData::Reflect(engine::Fields<UnlockedXPItemData>& f) {
    f.Field("icon", &UnlockedXPItemData::icon).Field("description", &UnlockedXPItemData::description);
}

void ExperienceLevelConfig::Reflect(engine::Fields<ExperienceLevelConfig>& f) {
    f.Field("starRequire", &ExperienceLevelConfig::starRequire)
        .Field("moneyReward", &ExperienceLevelConfig::moneyReward)
        .Field("unlockedBonusItems", &ExperienceLevelConfig::unlockedBonusItems);
}

const ExperienceLevelConfig& ExperienceConfig::GetDataForLevel(int level) const {
    if (experienceData.empty()) throw std::out_of_range("experience configuration without entries");
    // The list is not empty here, so last is at least 0 and the clamp range is valid. With 5
    // entries, level 7 gives entry 4 and level -1 gives entry 0.
    int last = static_cast<int>(experienceData.size()) - 1;
    return experienceData[std::clamp(level, 0, last)];
}

void ExperienceConfig::Reflect(engine::Fields<ExperienceConfig>& f) {
    f.Field("experienceData", &ExperienceConfig::experienceData);
}
