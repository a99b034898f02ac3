/*
 * Keeps one game level's build records in a map that fills on first use, and writes each back
 * under its own key.
 */
#include "game/progression/BuildDataModel.h"

#include "game/framework/ModelManager.h"
#include "game/progression/Restaurant.h"
#include "game/services/PlayerFacts.h"

BuildDataModel& BuildDataModel::Current() {
    return ModelManager::GetModel<BuildDataModel>(RestaurantSystem::RestaurantName(PlayerFacts::Level() - 1));
}

void BuildDataModel::Save() {
    for (auto& [id, record] : buildDataDict_) DataToJson(BUILD_DATA_KEY + std::to_string(id), record);
}

BuildData& BuildDataModel::GetData(int buildId) {
    auto it = buildDataDict_.find(buildId);
    // Map references survive later inserts, so a caller may hold the returned record while other
    // spots load theirs.
    if (it == buildDataDict_.end())
        it = buildDataDict_.emplace(buildId, JsonToData<BuildData>(BUILD_DATA_KEY + std::to_string(buildId))).first;
    return it->second;
}

void BuildDataModel::SaveData(int buildId) { DataToJson(BUILD_DATA_KEY + std::to_string(buildId), GetData(buildId)); }
