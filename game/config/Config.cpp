/*
 * Holds the application's configuration and hands out references to it. LoadCFG must come first:
 * it builds the generated tables, whose level count then decides how many scene configurations are
 * read. The per-level accessors go through the current level's scene configuration, while the
 * level-independent assets fill their own slot on first request and reuse it later.
 */
#include "game/config/Config.h"

#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/Application.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "game/config/GamePlayConfig.h"
#include "game/config/IconConfig.h"
#include "game/config/SceneVariablesConfig.h"
#include "game/config/SelectBuildTable.h"
#include "game/config/SundryConfig.h"
#include "game/config/cfg/Tables.h"
#include "game/framework/ABTestManager.h"
#include "game/framework/Data.h"
#include "game/framework/GlobalDataModel.h"

namespace {

// Everything loaded lives in one service of the application, not in globals. currentLevelConfig
// does not own its target; the shared pointers in sceneVariablesConfigList do. The quest slots are
// untyped because the quest types are incomplete here.
struct ConfigState {
    std::unique_ptr<cfg::Tables> gameTables;
    std::vector<std::shared_ptr<SceneVariablesConfig>> sceneVariablesConfigList;
    std::optional<int> currentLevel;
    SceneVariablesConfig* currentLevelConfig = nullptr;
    std::shared_ptr<SundryConfig> sundryConfig;
    std::shared_ptr<IconConfig> icon;
    std::shared_ptr<GamePlayConfig> gamePlayConfig;
    std::shared_ptr<SelectBuildTable> selectBuild;
    std::shared_ptr<void> quest;
    std::shared_ptr<void> questPop;
};
ConfigState& State() { return engine::Application::Current().GetOrAddService<ConfigState>(); }

constexpr const char* kTablesFolder = "cfg/json";

// Level 3 gives "Configs/SceneVariablesConfig/SceneVariablesConfig_3"; the loader takes paths
// without the extension.
std::string SceneVariablesPath(int level) {
    return std::string(Config::ConfigPath) + Config::SceneVariablesConfigPath + "SceneVariablesConfig_" + std::to_string(level);
}

// The path stays a literal until a load needs it: the sundry table is asked for every frame, and
// each of its paths is too long for a string's inline buffer.
template <class T>
T& Lazy(std::shared_ptr<T>& slot, const char* path) {
    if (!slot) {
        // A failed load leaves the slot empty, so the next request tries again instead of
        // returning a null asset.
        slot = ConfigAssets::TryLoad<T>(path);
        if (!slot) throw engine::MissingResourceError(path);
    }
    return *slot;
}

}  // namespace

void Config::LoadCFG() {
    auto loader = [](const std::string& file) {
        std::string path = std::string(kTablesFolder) + "/" + file;
        auto doc = engine::Resources::Current().TryLoadJson(path);
        if (!doc) throw engine::MissingResourceError(path);
        return *doc;
    };
    const std::string folder = (engine::Resources::Current().DataRoot() / "Resources" / kTablesFolder).string();
    State().gameTables = std::make_unique<cfg::Tables>(loader, folder);
    // This has to follow the assignment of gameTables, since MaxLevel reads the level table and
    // throws while it is unset.
    LoadSceneVariablesConfig();
}

void Config::LoadSceneVariablesConfig() {
    ConfigState& s = State();
    s.sceneVariablesConfigList.clear();
    s.currentLevel.reset();
    // The remembered level points at an asset from the list just cleared, so it is dropped too and
    // looked up again on the next request.
    s.currentLevelConfig = nullptr;
    for (int i = 1; i <= MaxLevel(); ++i) {
        auto asset = ConfigAssets::TryLoad<SceneVariablesConfig>(SceneVariablesPath(i));
        if (!asset) engine::Log::Error("Config: level " + std::to_string(i) + " has no scene configuration at " + SceneVariablesPath(i));
        // A missing asset is still pushed, as null, so that level n stays at index n - 1. If level
        // 2 has no file, level 3 is still found at index 2.
        s.sceneVariablesConfigList.push_back(std::move(asset));
    }
}

const cfg::Tables& Config::GameTables() {
    ConfigState& s = State();
    if (!s.gameTables) throw std::logic_error("the configuration tables are read before Config::LoadCFG");
    return *s.gameTables;
}

int Config::MaxLevel() { return static_cast<int>(GameTables().TbLevelBase().DataList().size()); }

SceneVariablesConfig& Config::GetLevelConfig(RestaurantSystem::Restaurant level) {
    ConfigState& s = State();
    int n = static_cast<int>(level);
    // Levels count from 1, so 0 is rejected here before n - 1 could become a negative index.
    if (n < 1 || n > static_cast<int>(s.sceneVariablesConfigList.size()))
        throw std::out_of_range("level " + std::to_string(n) + " is outside 1.." + std::to_string(s.sceneVariablesConfigList.size()));
    auto& config = s.sceneVariablesConfigList[n - 1];
    // The gap logged during loading becomes an error only when that level is actually requested.
    if (!config) throw engine::MissingResourceError(SceneVariablesPath(n));
    return *config;
}

SceneVariablesConfig& Config::GetCurrentLevelConfig() {
    ConfigState& s = State();
    int level = Data::GlobalData().Level();
    // The level is compared on each call, so a level change is picked up without any notification.
    // If the lookup throws, neither cached value has been changed and the two still match.
    if (!s.currentLevelConfig || s.currentLevel != level) {
        s.currentLevelConfig = &GetLevelConfig(static_cast<RestaurantSystem::Restaurant>(level));
        s.currentLevel = level;
    }
    return *s.currentLevelConfig;
}

// These accessors resolve the level anew on each call; a reference kept across a level change
// still refers to the old level's table.
BuildTable& Config::Build() { return GetCurrentLevelConfig().Build(); }
BuildPopPanelTable& Config::BuildPop() { return GetCurrentLevelConfig().BuildPop(); }
ExperienceConfig& Config::EXP() { return GetCurrentLevelConfig().Exp(); }
LockTable& Config::LOCK() { return GetCurrentLevelConfig().Lock(); }
::MoneyConfig& Config::MoneyConfig() { return GetCurrentLevelConfig().MoneyConfig(); }

::SundryConfig& Config::SundryConfig() { return Lazy(State().sundryConfig, "Configs/SundryConfig"); }

IconConfig& Config::Icon() { return Lazy(State().icon, "Configs/NonExcelConfig/IconConfig"); }

::GamePlayConfig& Config::GamePlayConfig() {
    ConfigState& s = State();
    if (!s.gamePlayConfig) {
        Lazy(s.gamePlayConfig, "Configs/GamePlayConfig/GamePlayConfig");
        // The asset is prepared once, right after it is read, so later calls return it without
        // repeating the work.
        s.gamePlayConfig->LoadConfig();
    }
    return *s.gamePlayConfig;
}

SelectBuildTable& Config::SelectBuild() {
    ConfigState& s = State();
    if (!s.selectBuild) {
        // The group is asked for only while the slot is empty; a later change of group does not
        // swap the table.
        Lazy(s.selectBuild, IsGroupA(ABTestKey::RVTest) ? "Configs/SelectBuildTableA" : "Configs/SelectBuildTableB");
        s.selectBuild->LoadDict();
    }
    return *s.selectBuild;
}

bool Config::IsGroupA(ABTestKey key) { return ABTest::ABTestManager::GetABTest(key); }
// The slots are returned by reference so that the Variant template in the header can fill them on
// first use.
std::shared_ptr<void>& Config::QuestSlot() { return State().quest; }
std::shared_ptr<void>& Config::QuestPopSlot() { return State().questPop; }
