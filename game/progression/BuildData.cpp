#include "game/progression/BuildData.h"

void to_json(nlohmann::json& j, const BuildData::BuildLevelData& d) {
    j = nlohmann::json{{"buildLevel", d.buildLevel}, {"buildSelectIdx", d.buildSelectIdx}};
}

void from_json(const nlohmann::json& j, BuildData::BuildLevelData& d) {
    d.buildLevel = j.value("buildLevel", 0);
    d.buildSelectIdx = j.value("buildSelectIdx", 0);
}

void to_json(nlohmann::json& j, const BuildData& d) {
    j = nlohmann::json{{"CurLevel", d.CurLevel},
                       {"cost", d.cost},
                       {"buildSelectIdx", d.buildSelectIdx},
                       {"isMax", d.isMax},
                       {"levelDataList", d.levelDataList}};
}

void from_json(const nlohmann::json& j, BuildData& d) {
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a build record is an object", &j);
    d.CurLevel = j.value("CurLevel", -1);
    d.cost = j.value("cost", 0.0);
    d.buildSelectIdx = j.value("buildSelectIdx", 0);
    d.isMax = j.value("isMax", false);
    d.levelDataList = j.value("levelDataList", std::vector<BuildData::BuildLevelData>{});
}
