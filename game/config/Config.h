#pragma once
// The static configuration access point: the generated tables and one scene configuration per level,
// loaded at start-up by LoadCFG, and the designer assets, each loaded the first time it is asked for
// and kept for the run (an asset with A/B variants keeps the variant chosen at that first call).
#include <memory>
#include <string>

#include "game/config/ConfigAssets.h"
#include "game/framework/ABTestKey.h"
#include "game/progression/Restaurant.h"

namespace cfg {
class Tables;
}
class SceneVariablesConfig;
class SundryConfig;
struct IconConfig;
class GamePlayConfig;
class SelectBuildTable;
class BuildTable;
class BuildPopPanelTable;
class ExperienceConfig;
class LockTable;
class MoneyConfig;
namespace VantoQuest {
class QuestList;
class QuestPopPanelList;
}  // namespace VantoQuest

class Config {
public:
    static constexpr const char* ConfigPath = "Configs/";
    static constexpr const char* SceneVariablesConfigPath = "SceneVariablesConfig/";

    // Builds the generated tables from "cfg/json", then reads every level's scene configuration. A bad
    // table throws (engine::DataError or engine::MissingResourceError naming the file and the key).
    static void LoadCFG();
    static void LoadSceneVariablesConfig();
    // Throws std::logic_error before LoadCFG.
    static const cfg::Tables& GameTables();
    // The number of levels: the row count of the per-level table.
    static int MaxLevel();

    // Level 1 .. MaxLevel; throws std::out_of_range outside, and engine::MissingResourceError when
    // that level shipped no scene configuration.
    static SceneVariablesConfig& GetLevelConfig(RestaurantSystem::Restaurant level);
    static SceneVariablesConfig& GetCurrentLevelConfig();

    // [SECTION] the current level's tables
    static BuildTable& Build();
    static BuildPopPanelTable& BuildPop();
    static ExperienceConfig& EXP();
    static LockTable& LOCK();
    static ::MoneyConfig& MoneyConfig();

    // [SECTION] lazily loaded assets; a missing one throws engine::MissingResourceError
    static ::SundryConfig& SundryConfig();
    static IconConfig& Icon();
    static ::GamePlayConfig& GamePlayConfig();
    static SelectBuildTable& SelectBuild();
    // The quest lists are the quest feature's types; instantiated where they are complete.
    template <class T = VantoQuest::QuestList>
    static T& Quest() {
        return Variant<T>(QuestSlot(), ABTestKey::Build, "Configs/QuestListA", "Configs/QuestListB");
    }
    template <class T = VantoQuest::QuestPopPanelList>
    static T& QuestPop() {
        return Variant<T>(QuestPopSlot(), ABTestKey::RVTest, "Configs/QuestPopPanelListA", "Configs/QuestPopPanelListB");
    }

private:
    template <class T>
    static T& Variant(std::shared_ptr<void>& slot, ABTestKey key, const char* pathA, const char* pathB) {
        if (!slot) {
            const char* path = IsGroupA(key) ? pathA : pathB;
            slot = ConfigAssets::TryLoad<T>(path);
            if (!slot) throw engine::MissingResourceError(path);
        }
        return *std::static_pointer_cast<T>(slot);
    }
    static bool IsGroupA(ABTestKey key);
    static std::shared_ptr<void>& QuestSlot();
    static std::shared_ptr<void>& QuestPopSlot();
};
