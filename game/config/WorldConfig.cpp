/*
 * Resolves upgrade levels and item types against a level's configured lists and binds the fields
 * of those records by name. A level outside the list is clamped and an unlisted item type gets a
 * default, but an upgrade without pairs is an error.
 */
#include "game/config/WorldConfig.h"

#include <algorithm>
#include <stdexcept>

void UpgradeCellConfig::ValueCostPair::Reflect(engine::Fields<ValueCostPair>& f) {
    f.Field("cost", &ValueCostPair::cost).Field("value", &ValueCostPair::value);
}

const UpgradeCellConfig::ValueCostPair& UpgradeCellConfig::GetValueCostPair(int level) const {
    // Must precede the clamp: with a count of 0 the index below would come out as -1.
    if (values.empty()) throw std::out_of_range("upgrade cell '" + title + "' has no value/cost pairs");
    int count = static_cast<int>(values.size());
    // With three pairs, level 0 reads values[0], level 2 reads values[1] and level 7 reads
    // values[2].
    return values[std::min(std::max(level, 1), count) - 1];
}

void UpgradeCellConfig::Reflect(engine::Fields<UpgradeCellConfig>& f) {
    f.Field("icon", &UpgradeCellConfig::icon)
        .Field("upgradeType", &UpgradeCellConfig::upgradeType)
        .Field("title", &UpgradeCellConfig::title)
        .Field("values", &UpgradeCellConfig::values);
}

void ItemCellConfig::Reflect(engine::Fields<ItemCellConfig>& f) {
    f.Field("itemType", &ItemCellConfig::itemType).Field("price", &ItemCellConfig::price).Field("exp", &ItemCellConfig::exp);
}

void ExtraItemCellConfig::Reflect(engine::Fields<ExtraItemCellConfig>& f) {
    f.Field("itemType", &ExtraItemCellConfig::itemType).Field("muls", &ExtraItemCellConfig::muls);
}

int WorldConfig::GetItemExp(ItemType itemType) const {
    for (const ItemCellConfig& cell : itemCellConfigs)
        if (cell.itemType == itemType) return cell.exp;
    // Reached when no cell matches; a matching cell with exp 0 still yields 0.
    return 1;
}

void WorldConfig::Reflect(engine::Fields<WorldConfig>& f) {
    f.Field("upgradeCellConfigs", &WorldConfig::upgradeCellConfigs).Field("itemCellConfigs", &WorldConfig::itemCellConfigs);
}
