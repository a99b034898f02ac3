/*
 * Keeps a first-in, first-out queue of level numbers under the key "GameDataKey". Adding or taking
 * a level saves at once, and Load rebuilds the queue from the saved list, so the list is the
 * stored copy and the queue the working one.
 */
#include "game/framework/GameDataModel.h"

#include <stdexcept>
#include <string>

#include "engine/data/WholeValue.h"

void to_json(nlohmann::json& j, const GameDataModel::InGameData& d) {
    j = {{"notGetRewardLevelQueue", d.notGetRewardLevelQueue}, {"notGetRewardLevelList", d.notGetRewardLevelList}};
}

namespace {
// The saved levels, each a whole number in int range (anything else makes the record unreadable).
template <class List>
List SavedLevels(const nlohmann::json& j, const char* key) {
    List levels;
    // A missing or null key counts as an empty list, so a record without one of the two fields
    // still loads.
    if (!j.contains(key) || j[key].is_null()) return levels;
    if (!j[key].is_array()) throw std::invalid_argument(std::string(key) + " is not a list");
    for (const auto& level : j[key]) levels.push_back(engine::WholeValue<int>(level));
    return levels;
}
}  // namespace

void from_json(const nlohmann::json& j, GameDataModel::InGameData& d) {
    d = {};
    d.notGetRewardLevelQueue = SavedLevels<std::deque<int>>(j, "notGetRewardLevelQueue");
    d.notGetRewardLevelList = SavedLevels<std::vector<int>>(j, "notGetRewardLevelList");
}

void GameDataModel::Save() {
    // The list is refreshed first because Load fills the queue from it; a stale list would undo
    // queue changes.
    data_.notGetRewardLevelList.assign(data_.notGetRewardLevelQueue.begin(), data_.notGetRewardLevelQueue.end());
    DataToJson("GameDataKey", data_);
}

void GameDataModel::Load() {
    data_ = JsonToData<InGameData>("GameDataKey");
    data_.notGetRewardLevelQueue.assign(data_.notGetRewardLevelList.begin(), data_.notGetRewardLevelList.end());
}

void GameDataModel::EqueueNotGetRewardLevel(int level) {
    data_.notGetRewardLevelQueue.push_back(level);
    Save();
}

int GameDataModel::DequeueNotGetRewardLevel() {
    if (data_.notGetRewardLevelQueue.empty()) throw std::out_of_range("no unclaimed level is queued");
    int level = data_.notGetRewardLevelQueue.front();
    data_.notGetRewardLevelQueue.pop_front();
    engine::Log::Info(std::to_string(level) + "Dequene" + std::to_string(data_.notGetRewardLevelQueue.size()));
    // Saved before the level is returned, so a later Load does not hand out the same entry again.
    Save();
    return level;
}
