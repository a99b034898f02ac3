#pragma once
// The star levels of a level (variants A and B per level).
#include <string>
#include <vector>

#include "engine/data/Reflection.h"

class UnlockedXPItemData {
public:
    std::string icon;  // sprite name
    std::string description;

    UnlockedXPItemData() = default;
    UnlockedXPItemData(std::string icon_, std::string description_) : icon(std::move(icon_)), description(std::move(description_)) {}
    const std::string& Icon() const { return icon; }
    const std::string& Description() const { return description; }
    static void Reflect(engine::Fields<UnlockedXPItemData>& f);
};

class ExperienceLevelConfig {
public:
    int starRequire = 0;  // stars needed
    double moneyReward = 0;
    std::vector<UnlockedXPItemData> unlockedBonusItems;

    ExperienceLevelConfig() = default;
    ExperienceLevelConfig(int stars, double money, std::vector<UnlockedXPItemData> items)
        : starRequire(stars), moneyReward(money), unlockedBonusItems(std::move(items)) {}
    int StarRequire() const { return starRequire; }
    double MoneyReward() const { return moneyReward; }
    const std::vector<UnlockedXPItemData>& UnlockedBonusItems() const { return unlockedBonusItems; }
    static void Reflect(engine::Fields<ExperienceLevelConfig>& f);
};

class ExperienceConfig {
public:
    std::vector<ExperienceLevelConfig> experienceData;

    const std::vector<ExperienceLevelConfig>& ExperienceData() const { return experienceData; }
    // The entry at `level` clamped into the list; throws std::out_of_range on an empty list.
    const ExperienceLevelConfig& GetDataForLevel(int level) const;

    static void Reflect(engine::Fields<ExperienceConfig>& f);
};
