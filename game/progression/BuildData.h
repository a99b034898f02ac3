#pragma once
// The saved record of one build spot.
#include <vector>

#include <nlohmann/json.hpp>

struct BuildData {
    struct BuildLevelData {
        int buildLevel = 0;
        int buildSelectIdx = 0;
    };

    int CurLevel = -1;  // -1: never saved
    double cost = 0;    // cash still to pay for the current build level
    int buildSelectIdx = 0;
    bool isMax = false;
    std::vector<BuildLevelData> levelDataList;
};

void to_json(nlohmann::json& j, const BuildData::BuildLevelData& d);
void from_json(const nlohmann::json& j, BuildData::BuildLevelData& d);
void to_json(nlohmann::json& j, const BuildData& d);
// Missing fields keep their defaults.
void from_json(const nlohmann::json& j, BuildData& d);
