/*
 * Hands out the saved models, with its own state held as a service of the application. Global
 * models come straight from that state or from ModelManager; per-level ones go through holders, so
 * every level number is out of range until LoadData has built them. The current level number is
 * read from the global model at each call, and its holder is remembered until that number changes.
 */
#include "game/framework/Data.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Application.h"
#include "game/config/Config.h"
#include "game/framework/GameDataModel.h"
#include "game/framework/GlobalDataModel.h"
#include "game/framework/ItemRecordDataModel.h"
#include "game/framework/ModelManager.h"
#include "game/framework/QuestDataModel.h"
#include "game/framework/SceneVariablesData.h"
#include "game/framework/WorldDataModel.h"

namespace {
struct DataState {
    GlobalDataModel globalData;
    std::optional<int> currentLevel;
    SceneVariablesData* current = nullptr;
    std::vector<std::unique_ptr<SceneVariablesData>> levels;
};
DataState& State() { return engine::Application::Current().GetOrAddService<DataState>(); }
}  // namespace

GlobalDataModel& Data::GlobalData() { return State().globalData; }
ItemRecordDataModel& Data::ItemRecordData() { return ModelManager::GetModel<ItemRecordDataModel>("default"); }
WorldDataModel& Data::World() { return ModelManager::GetModel<WorldDataModel>("default"); }
QuestDataModel& Data::Quest() { return ModelManager::GetModel<QuestDataModel>("default"); }

void Data::LoadData() { LoadData(Config::MaxLevel()); }

void Data::LoadData(int levelCount) {
    DataState& s = State();
    // Destroys the old holders: references from GetLevelData or GetCurrentLevelData do not survive
    // a reload, and the cached pointer must be dropped with them.
    s.levels.clear();
    s.current = nullptr;
    s.currentLevel.reset();
    // Holders are built with numbers from 0 while callers count from 1: level 3 is levels[2],
    // built with r = 2.
    for (int r = 0; r < levelCount; ++r) s.levels.push_back(std::make_unique<SceneVariablesData>(r));
}

int Data::LevelCount() { return static_cast<int>(State().levels.size()); }

SceneVariablesData& Data::GetLevelData(int level) {
    DataState& s = State();
    if (level < 1 || level > static_cast<int>(s.levels.size()))
        throw std::out_of_range("level " + std::to_string(level) + " is outside 1.." + std::to_string(s.levels.size()));
    return *s.levels[level - 1];
}

SceneVariablesData& Data::GetCurrentLevelData() {
    DataState& s = State();
    int level = s.globalData.Level();
    if (!s.current || s.currentLevel != level) {
        // Throws before either field is written, so a bad level number leaves the earlier cache as
        // it was.
        s.current = &GetLevelData(level);
        s.currentLevel = level;
    }
    return *s.current;
}

GameDataModel& Data::Game() { return GetCurrentLevelData().Game(); }

GameDataModel& SceneVariablesData::Game() {
    if (!game_) game_ = &ModelManager::GetModel<GameDataModel>(InstanceId());
    return *game_;
}
