#pragma once
// The player's game-wide experience ("LevelExpSystem_Exp", default 0) and experience level
// ("LevelExpSystem_Lv", default 1). Rewards, the cheat and the player's carrier add experience through
// SkillExpManager; each level passed raises onLevelUp, which opens the level's skill offer.
#include "game/framework/CurrencyAction.h"

namespace SkillExpSystem {

class ExperienceSystem {
public:
    static constexpr const char* EXP_KEY = "LevelExpSystem_Exp";
    static constexpr const char* LEVEL_KEY = "LevelExpSystem_Lv";

    static int Experience();
    static void SetExperience(int value);
    static int CurrentLevel();
    // Stores the level and reports it ("AddExpLevel" and the ExpLevel timer point).
    static void SetCurrentLevel(int value);

    static void AddExperience(int amount);
    // Passes as many levels as the experience allows, raising onLevelUp once per level.
    static void CheckForLevelUp();

    static CurrencyAction<>& onLevelUp();
    static CurrencyAction<int>& onExpChange();
};

}  // namespace SkillExpSystem
