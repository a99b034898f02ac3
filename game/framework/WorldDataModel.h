#pragma once
// World upgrade levels (by upgrade type number) and item price levels (by item type number).
#include <map>

#include "game/framework/ModelBase.h"
#include "game/stations/ItemType.h"

enum class UpgradeType { Capacity = 101, MoveSpeed = 102, CustomerCount = 103, GlobalCashMul = 104 };

class WorldDataModel : public ModelBase {
public:
    struct WorldData {
        std::map<int, int> upgradeData;
        std::map<int, int> itemLevelData;
    };

    void Save() override { DataToJson("WorldDataKey", data_); }
    void Load() override { data_ = JsonToData<WorldData>("WorldDataKey"); }

    // At least 1; a missing entry is added with 1 (in memory only).
    int GetUpgradeLevel(UpgradeType type);
    // Stores max(value, 1) and saves.
    void SetUpgradeLevel(UpgradeType type, int value);
    int GetItemPriceLevel(ItemType type);
    void SetItemPriceLevel(ItemType type, int level);
    // Puts every stored upgrade back to level 1 and saves.
    void ClearUpgradeLevel();

private:
    WorldData data_;
};

void to_json(nlohmann::json& j, const WorldDataModel::WorldData& d);
void from_json(const nlohmann::json& j, WorldDataModel::WorldData& d);
