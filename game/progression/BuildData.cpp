/*
 * Converts build records to and from JSON. Absent fields take defaults, while a value of the wrong
 * kind throws and so rejects the whole record. The per-level entries go through their own pair of
 * functions, which the library calls for each list element.
 */
#include "game/progression/BuildData.h"

#include <stdexcept>
#include <string>

#include "engine/data/WholeValue.h"

namespace {

// A saved integer that is not a whole number in int range makes the record unreadable; a cast would
// be undefined.
int IntField(const nlohmann::json& j, const char* key, int fallback) {
    auto it = j.find(key);
    // Only an absent key uses the fallback; a present but unusable value throws.
    if (it == j.end()) return fallback;
    try {
        return engine::WholeValue<int>(*it);
    } catch (const std::out_of_range&) {
        // Rethrown as a JSON type error, so callers can catch range and type problems alike.
        throw nlohmann::json::type_error::create(302, std::string("field ") + key + " is not a whole number in range", &j);
    }
}

}  // namespace

void to_json(nlohmann::json& j, const BuildData::BuildLevelData& d) {
    j = nlohmann::json{{"buildLevel", d.buildLevel}, {"buildSelectIdx", d.buildSelectIdx}};
}

void from_json(const nlohmann::json& j, BuildData::BuildLevelData& d) {
    d.buildLevel = IntField(j, "buildLevel", 0);
    d.buildSelectIdx = IntField(j, "buildSelectIdx", 0);
}

void to_json(nlohmann::json& j, const BuildData& d) {
    j = nlohmann::json{{"CurLevel", d.CurLevel},
                       {"cost", d.cost},
                       {"buildSelectIdx", d.buildSelectIdx},
                       {"isMax", d.isMax},
                       {"levelDataList", d.levelDataList}};
}

void from_json(const nlohmann::json& j, BuildData& d) {
    // Checked first, because IntField would take a non-object for a record with its fields absent.
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a build record is an object", &j);
    // An absent level reads as -1, not 0: {"cost": 5} loads as level -1, cost 5, not max, with an
    // empty list.
    d.CurLevel = IntField(j, "CurLevel", -1);
    d.cost = j.value("cost", 0.0);
    d.buildSelectIdx = IntField(j, "buildSelectIdx", 0);
    d.isMax = j.value("isMax", false);
    d.levelDataList = j.value("levelDataList", std::vector<BuildData::BuildLevelData>{});
}
