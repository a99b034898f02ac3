/*
 * Finds the appearance choices of a build spot and adds up the price multipliers they grant. A
 * lookup goes from the build id through the dictionary to the first entry for a build level, and
 * then to a cell by index. LoadDict has to run first, because GetBuildConfig searches only the
 * dictionary. The totals use either the best cell of each level entry or the cells named in a
 * build record.
 */
#include "game/config/SelectBuildTable.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "engine/data/DataError.h"
#include "engine/log/Log.h"
#include "game/progression/BuildDataModel.h"

void SelectBuildConfig::LevelConfig::CellConfig::Reflect(engine::Fields<CellConfig>& f) {
    f.Field("Icon", &CellConfig::Icon)
        .Field("Type", &CellConfig::Type)
        .Field("moneyMultiple", &CellConfig::moneyMultiple)
        .Field("star", &CellConfig::star)
        .Field("gemCount", &CellConfig::gemCount);
}

void SelectBuildConfig::LevelConfig::Reflect(engine::Fields<LevelConfig>& f) {
    f.Field("buildLevel", &LevelConfig::buildLevel).Field("selectConfigList", &LevelConfig::selectConfigList);
}

const std::vector<SelectBuildConfig::LevelConfig::CellConfig>* SelectBuildConfig::GetCellConfigList(int buildLevel) const {
    for (const LevelConfig& level : levelBuildConfigList)
        if (level.buildLevel == buildLevel) return &level.selectConfigList;
    return nullptr;
}

const SelectBuildConfig::LevelConfig::CellConfig* SelectBuildConfig::GetCellConfig(int buildLevel, int index) const {
    const auto* cells = GetCellConfigList(buildLevel);
    // The null test must come first because the size is read through the pointer. A negative index
    // also gives null, so callers can pass a recorded index unchecked.
    if (!cells || index < 0 || index >= static_cast<int>(cells->size())) return nullptr;
    return &(*cells)[index];
}

void SelectBuildConfig::Reflect(engine::Fields<SelectBuildConfig>& f) {
    f.Field("buildID", &SelectBuildConfig::buildID).Field("levelBuildConfigList", &SelectBuildConfig::levelBuildConfigList);
}

void SelectBuildTable::LoadDict() {
    // Without this, a second load would meet its own earlier keys and report them as duplicates.
    selectBuildConfigDict.clear();
    // The dictionary stores pointers into allSelectBuildConfigs, so the rows have to stay in place
    // while it is used.
    for (const SelectBuildConfig& row : allSelectBuildConfigs)
        if (!selectBuildConfigDict.emplace(row.buildID, &row).second)
            throw engine::DataError(assetFile + ": key 'buildID': the build id " + std::to_string(row.buildID) + " has two rows");
}

const SelectBuildConfig* SelectBuildTable::GetBuildConfig(int BuildID) const {
    auto it = selectBuildConfigDict.find(BuildID);
    if (it != selectBuildConfigDict.end()) return it->second;
    // Each miss writes two error lines, the second naming the file, so repeated queries for an
    // unknown id repeat both.
    engine::Log::Error("SelectBuild:未能读取到" + std::to_string(BuildID) + " 的配置");
    engine::Log::Error(assetFile + ": key 'buildID': no row with " + std::to_string(BuildID));
    return nullptr;
}

int SelectBuildTable::GetLevelItemPriceMultiple(int buildID, int buildLevel, int index) const {
    const SelectBuildConfig* build = GetBuildConfig(buildID);
    const auto* cell = build ? build->GetCellConfig(buildLevel, index) : nullptr;
    // A missing build and a missing cell end in the same exception; the missing build has already
    // been logged by GetBuildConfig.
    if (!cell)
        throw std::out_of_range("select build " + std::to_string(buildID) + " has no cell " + std::to_string(index) +
                                " at level " + std::to_string(buildLevel));
    return cell->moneyMultiple;
}

int SelectBuildTable::GetMaxItemPriceMultiple(int buildID) const {
    // Summed in 64 bits and clamped: table values near the int limits would overflow an int sum.
    int64_t sum = 0;
    // With cells of 2 and 5 at one level and 1 and 3 at another, the result is 5 + 3 = 8. An
    // unknown build gives 0.
    if (const SelectBuildConfig* build = GetBuildConfig(buildID)) {
        for (const auto& level : build->levelBuildConfigList) {
            // Starting from 0 means that a level with no cells, or with only negative multiples,
            // adds nothing.
            int best = 0;
            for (const auto& cell : level.selectConfigList) best = std::max(best, cell.moneyMultiple);
            sum = std::clamp<int64_t>(sum + best, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        }
    }
    engine::Log::Info("这个物品的物品价格倍数为:最大值" + std::to_string(sum));
    // The clamp at each step keeps the sum within the int range, so the conversion on return loses
    // nothing.
    return sum;
}

int SelectBuildTable::GetCurItemPriceMultipleAmount(int buildID) const {
    return GetItemPriceMultipleAmount(buildID, BuildDataModel::Current().GetData(buildID));
}

int SelectBuildTable::GetItemPriceMultipleAmount(int buildID, const BuildData& record) const {
    // The choices in levelDataList are not read in this branch; the total comes from the table
    // alone.
    if (record.isMax) {
        const int max = GetMaxItemPriceMultiple(buildID);
        engine::Log::Info("当前物品价格倍数为:最大值" + std::to_string(max));
        return max;
    }
    const SelectBuildConfig* build = GetBuildConfig(buildID);
    if (!build) return 0;
    int64_t sum = 0;
    for (const BuildData::BuildLevelData& chosen : record.levelDataList) {
        // A negative index names no cell, so this level adds nothing.
        if (chosen.buildSelectIdx < 0) continue;
        // A recorded choice that the table lacks is skipped, whereas GetLevelItemPriceMultiple
        // throws for one. Choices worth 2 and 3 plus one missing cell give 5.
        if (const auto* cell = build->GetCellConfig(chosen.buildLevel, chosen.buildSelectIdx))
            sum = std::clamp<int64_t>(sum + cell->moneyMultiple, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    }
    return static_cast<int>(sum);
}

void SelectBuildTable::Reflect(engine::Fields<SelectBuildTable>& f) {
    f.Field("allSelectBuildConfigs", &SelectBuildTable::allSelectBuildConfigs);
}
