#pragma once
// The experience table: entry L holds the cumulative experience at which level L is passed.
#include <vector>

#include "engine/data/Reflection.h"

class LevelExperienceConfig {
public:
    struct LevelData {
        int level = 0;
        int experienceRequired = 0;
        static void Reflect(engine::Fields<LevelData>& f) {
            f.Field("level", &LevelData::level).Field("experienceRequired", &LevelData::experienceRequired);
        }
    };

    std::vector<LevelData> levels;

    int MaxLevel() const { return static_cast<int>(levels.size()); }
    // 0 below level 1; the largest int from MaxLevel on, so the level stops there.
    int GetExperienceRequiredForLevel(int level) const;

    static void Reflect(engine::Fields<LevelExperienceConfig>& f) { f.Field("levels", &LevelExperienceConfig::levels); }
};
