#pragma once
// A level's global upgrades and its item cells.
#include <string>
#include <vector>

#include "engine/data/Reflection.h"
#include "game/framework/WorldDataModel.h"
#include "game/stations/ItemType.h"

class UpgradeCellConfig {
public:
    struct ValueCostPair {
        double cost = 0;
        int value = 0;
        static void Reflect(engine::Fields<ValueCostPair>& f);
    };

    std::string icon;  // sprite name
    UpgradeType upgradeType = UpgradeType::Capacity;
    std::string title;
    std::vector<ValueCostPair> values;  // element i for upgrade level i + 1

    bool IsMax(int level) const { return level >= static_cast<int>(values.size()); }
    // The pair at min(max(level, 1), count) - 1; throws std::out_of_range when there are no pairs.
    const ValueCostPair& GetValueCostPair(int level) const;

    static void Reflect(engine::Fields<UpgradeCellConfig>& f);
};

struct ItemCellConfig {
    ItemType itemType = ItemType::NULL_;
    std::vector<double> price;  // read by nothing
    int exp = 0;                // experience per item
    static void Reflect(engine::Fields<ItemCellConfig>& f);
};

struct ExtraItemCellConfig {
    ItemType itemType = ItemType::NULL_;
    std::vector<float> muls;
    static void Reflect(engine::Fields<ExtraItemCellConfig>& f);
};

class WorldConfig {
public:
    std::vector<UpgradeCellConfig> upgradeCellConfigs;
    std::vector<ItemCellConfig> itemCellConfigs;

    // The exp of the first cell of that type; 1 when no cell has it.
    int GetItemExp(ItemType itemType) const;

    static void Reflect(engine::Fields<WorldConfig>& f);
};
