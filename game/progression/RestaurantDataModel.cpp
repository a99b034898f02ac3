/*
 * Converts restaurant records to and from JSON, repairs bad claim times on load and finds records
 * by searching the list for their type. Whenever a record is added, replaced or repaired here, the
 * whole list is saved.
 */
#include "game/progression/RestaurantDataModel.h"

#include <chrono>
#include <string>

#include "engine/data/WholeValue.h"
#include "engine/log/Log.h"
#include "game/framework/GameClocks.h"

namespace RestaurantSystem {

int64_t TrustedNowSeconds() {
    auto now = GameClocks::Trusted().Now();
    return std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
}

void to_json(nlohmann::json& j, const RestaurantData& d) {
    j = {{"restaurantType", static_cast<int>(d.restaurantType)},
         {"isUnlock", d.isUnlock},
         {"lastGetRewardTime", d.lastGetRewardTime}};
}

void from_json(const nlohmann::json& j, RestaurantData& d) {
    // The type is required: `at` throws when it is missing. The other two fields fall back to
    // locked and a claim time of 0.
    d.restaurantType = static_cast<Restaurant>(engine::WholeValue<int>(j.at("restaurantType")));
    d.isUnlock = j.value("isUnlock", false);
    d.lastGetRewardTime = j.contains("lastGetRewardTime") ? engine::WholeValue<int64_t>(j.at("lastGetRewardTime")) : 0;
}

void RestaurantDataModel::Load() {
    restaurantDatas = JsonToData<std::vector<RestaurantData>>(RESTAURANT_DATA_KEY);
    bool damaged = false;
    for (auto& r : restaurantDatas)
        if (r.lastGetRewardTime < 0) {
            // Only the first bad record keeps the stored text aside and logs. That happens before
            // the Save below overwrites the text, and one copy covers the whole list.
            if (!damaged) {
                const std::string key = GetFinalKey(RESTAURANT_DATA_KEY);
                PlayerPrefs::KeepAside(key, PlayerPrefs::GetString(key));
                engine::Log::Error("RestaurantDataModel: restaurant " + std::to_string(static_cast<int>(r.restaurantType)) +
                                   " was last claimed at " + std::to_string(r.lastGetRewardTime) +
                                   ", before 1970; taken as now (" + PlayerPrefs::Location() + ": key '" + key +
                                   "', field 'lastGetRewardTime'; kept under " + key + "_Unreadable)");
            }
            damaged = true;
            r.lastGetRewardTime = TrustedNowSeconds();
        }
    if (damaged) Save();
}

RestaurantData& RestaurantDataModel::GetRestaurantData(Restaurant type) {
    for (auto& r : restaurantDatas)
        if (r.restaurantType == type) return r;
    // The new record may move the vector's storage, so references returned by earlier calls become
    // invalid here. Don't hold one across a lookup that may add a record.
    restaurantDatas.push_back({type, type == Restaurant::Restaurant1, TrustedNowSeconds()});
    Save();
    return restaurantDatas.back();
}

void RestaurantDataModel::SetRestaurantData(const RestaurantData& record) {
    bool present = false;
    // Runs through the whole list without stopping, so duplicates of a type all take the new
    // record.
    for (auto& r : restaurantDatas)
        if (r.restaurantType == record.restaurantType) {
            r = record;
            present = true;
        }
    if (!present) restaurantDatas.push_back(record);
    Save();
}

}  // namespace RestaurantSystem
