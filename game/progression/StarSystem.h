#pragma once
// The current restaurant's star count and star level, kept in the preference store under
// "StarKey_Level{n}" and "LevelKey_Level{n}" for game level n. Adding stars reports them and tells the
// listeners; the star level rises only when the HUD's star widget asks for it after its fill.
#include <string>

#include "game/framework/CurrencyAction.h"

class ExperienceLevelConfig;

class StarSystem {
public:
    static constexpr const char* STAR_KEY = "StarKey";
    static constexpr const char* LEVEL_KEY = "LevelKey";

    // "{name}_Level{n}" for the current game level.
    static std::string LevelKeyOf(const char* name);

    static int StarCount();
    // Stores the count and sends its three analytics reports; only AddStar writes it.
    static void SetStarCount(int value);
    static int CurLevel();
    static void SetCurLevel(int value);

    static void AddStar(int amount);
    // R[level] of the current level's experience table; throws std::out_of_range for a missing row.
    static int GetLevelStarReq(int level);
    static bool IsMax();
    // The row `level` clamped into the table.
    static const ExperienceLevelConfig& GetLevelConfig(int level);
    static void InvokeLevelChanged();

    // Stars just added.
    static CurrencyAction<int>& onStarChanged();
    static CurrencyAction<>& onLevelChanged();
};
