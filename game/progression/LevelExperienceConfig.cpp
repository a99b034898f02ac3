/*
 * Looks up cumulative experience; with three entries, levels 1 and 2 read the table.
 */
#include "game/progression/LevelExperienceConfig.h"

#include <limits>

int LevelExperienceConfig::GetExperienceRequiredForLevel(int level) const {
    if (level < 1) return 0;
    if (level < MaxLevel()) return levels[level].experienceRequired;
    return std::numeric_limits<int>::max();
}
