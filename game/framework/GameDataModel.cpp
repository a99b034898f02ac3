#include "game/framework/GameDataModel.h"

#include <stdexcept>

void to_json(nlohmann::json& j, const GameDataModel::InGameData& d) {
    j = {{"notGetRewardLevelQueue", d.notGetRewardLevelQueue}, {"notGetRewardLevelList", d.notGetRewardLevelList}};
}

void from_json(const nlohmann::json& j, GameDataModel::InGameData& d) {
    d = {};
    if (j.contains("notGetRewardLevelQueue") && !j["notGetRewardLevelQueue"].is_null())
        d.notGetRewardLevelQueue = j["notGetRewardLevelQueue"].get<std::deque<int>>();
    if (j.contains("notGetRewardLevelList") && !j["notGetRewardLevelList"].is_null())
        d.notGetRewardLevelList = j["notGetRewardLevelList"].get<std::vector<int>>();
}

void GameDataModel::Save() {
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
    Save();
    return level;
}
