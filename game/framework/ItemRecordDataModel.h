/*
 * Keeps two running totals per item type, sold and carried, and saves the whole record after each
 * addition. Load replaces both maps with the stored ones.
 */
#pragma once
// Lifetime counters of the items sold at counters and the items the player carried.
#include <map>

#include "game/framework/ModelBase.h"
#include "game/stations/ItemType.h"

class ItemRecordDataModel : public ModelBase {
public:
    struct ItemRecordData {
        std::map<ItemType, int> itemSellCountData;
        std::map<ItemType, int> itemCarryCountData;
    };

    void Save() override { DataToJson("ItemRecordKey", data_); }
    void Load() override { data_ = JsonToData<ItemRecordData>("ItemRecordKey"); }

    // The clamp hides a negative total from callers but leaves it in the map: a stored -2 reads as
    // 0, and adding 3 then gives 1.
    int GetItemSellCount(ItemType type) { return std::max(0, GetItemCount(data_.itemSellCountData, type)); }
    int GetItemCarryCount(ItemType type) { return std::max(0, GetItemCount(data_.itemCarryCountData, type)); }
    void AddItemSellCount(ItemType type, int count) { AddItemCount(data_.itemSellCountData, type, count); }
    void AddItemCarryCount(ItemType type, int count) { AddItemCount(data_.itemCarryCountData, type, count); }

private:
    // operator[] creates a missing entry at 0, so even a read adds the item type to the map, and
    // the next save includes it.
    static int& GetItemCount(std::map<ItemType, int>& counts, ItemType type) { return counts[type]; }
    void AddItemCount(std::map<ItemType, int>& counts, ItemType type, int count) {
        GetItemCount(counts, type) += count;
        Save();
    }
    ItemRecordData data_;
};

void to_json(nlohmann::json& j, const ItemRecordDataModel::ItemRecordData& d);
void from_json(const nlohmann::json& j, ItemRecordDataModel::ItemRecordData& d);
