// The small saved models' records and mutators.
#include <algorithm>

#include "engine/data/WholeValue.h"
#include "game/framework/ItemRecordDataModel.h"
#include "game/framework/QuestDataModel.h"
#include "game/framework/WorldDataModel.h"

namespace {

// Maps keyed by item type are JSON objects whose member names are the types' names.
nlohmann::json ItemMapToJson(const std::map<ItemType, int>& m) {
    // Starting from an explicit object makes an empty map come out as {} and not as null.
    nlohmann::json j = nlohmann::json::object();
    for (auto& [type, count] : m) j[ItemTypeName(type)] = count;
    return j;
}

std::map<ItemType, int> ItemMapFromJson(const nlohmann::json& j) {
    std::map<ItemType, int> m;
    // Null stands for a member missing from the record, as from_json passes it on, and gives an
    // empty map.
    if (j.is_null()) return m;
    for (auto it = j.begin(); it != j.end(); ++it) {
        auto type = ParseItemType(it.key());
        // One unknown name rejects the whole record: when it is read through
        // ModelBase::JsonToData, the exception leads to the text being kept aside and a fresh
        // record returned.
        if (!type) throw std::invalid_argument("unknown item type " + it.key());
        m[*type] = engine::WholeValue<int>(it.value());
    }
    return m;
}

// Maps keyed by integers are JSON objects whose member names are the decimal digits.
nlohmann::json IntMapToJson(const std::map<int, int>& m) {
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : m) j[std::to_string(k)] = v;
    return j;
}

std::map<int, int> IntMapFromJson(const nlohmann::json& j) {
    std::map<int, int> m;
    if (j.is_null()) return m;
    // A name that does not start with a number, or is out of int range, makes stoi throw, which
    // rejects the record like a bad value does. The member "12": 3 becomes the entry 12 -> 3.
    for (auto it = j.begin(); it != j.end(); ++it) m[std::stoi(it.key())] = engine::WholeValue<int>(it.value());
    return m;
}

}  // namespace

void to_json(nlohmann::json& j, const ItemRecordDataModel::ItemRecordData& d) {
    j = {{"itemSellCountData", ItemMapToJson(d.itemSellCountData)},
         {"itemCarryCountData", ItemMapToJson(d.itemCarryCountData)}};
}

void from_json(const nlohmann::json& j, ItemRecordDataModel::ItemRecordData& d) {
    d.itemSellCountData = ItemMapFromJson(j.value("itemSellCountData", nlohmann::json()));
    d.itemCarryCountData = ItemMapFromJson(j.value("itemCarryCountData", nlohmann::json()));
}

void to_json(nlohmann::json& j, const WorldDataModel::WorldData& d) {
    j = {{"upgradeData", IntMapToJson(d.upgradeData)}, {"itemLevelData", IntMapToJson(d.itemLevelData)}};
}

void from_json(const nlohmann::json& j, WorldDataModel::WorldData& d) {
    d.upgradeData = IntMapFromJson(j.value("upgradeData", nlohmann::json()));
    d.itemLevelData = IntMapFromJson(j.value("itemLevelData", nlohmann::json()));
}

int WorldDataModel::GetUpgradeLevel(UpgradeType type) {
    // A first read inserts level 1 in memory without saving; the entry reaches the store with the
    // next Save. The max below covers stored levels under 1: a 0 reads as 1 but stays 0 in the
    // map.
    auto [it, added] = data_.upgradeData.try_emplace(static_cast<int>(type), 1);
    return std::max(it->second, 1);
}

void WorldDataModel::SetUpgradeLevel(UpgradeType type, int value) {
    data_.upgradeData[static_cast<int>(type)] = std::max(value, 1);
    Save();
}

int WorldDataModel::GetItemPriceLevel(ItemType type) {
    // Price levels start at 0, not 1, and have no lower bound on reading or writing.
    return data_.itemLevelData.try_emplace(static_cast<int>(type), 0).first->second;
}

void WorldDataModel::SetItemPriceLevel(ItemType type, int level) {
    data_.itemLevelData[static_cast<int>(type)] = level;
    Save();
}

void WorldDataModel::ClearUpgradeLevel() {
    // Every upgrade back to its first level; entries are keyed by upgrade type, not by position.
    for (auto& [type, level] : data_.upgradeData) level = 1;
    Save();
}

int QuestDataModel::QuestIdx() {
    // A cached 0 means the store has to be read. The key has no model id in front, so instances of
    // this model share one stored index.
    if (questIdxCache_ == 0) {
        questIdx_ = PlayerPrefs::GetInt("QuestIdxKey", 1);
        questIdxCache_ = questIdx_;
    }
    return questIdx_;
}

void QuestDataModel::SetQuestIdx(int value) {
    questIdx_ = value;
    // Filling the cache makes the next QuestIdx answer without the store: after SetQuestIdx(5) it
    // returns 5 directly. After 0 it reads the store again and finds the 0 written here.
    questIdxCache_ = value;
    PlayerPrefs::SetInt("QuestIdxKey", value);
}
