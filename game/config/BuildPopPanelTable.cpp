/*
 * Finds the pop-up dialogs of a build spot in two steps: the table maps a build id to its row, and
 * the row is then indexed by build level. LoadBuildPopDict has to run before GetBuildPopConfig,
 * because an empty index reports each id as missing.
 */
#include "game/config/BuildPopPanelTable.h"

#include <stdexcept>
#include <string>

#include "engine/data/DataError.h"
#include "engine/log/Log.h"

void BuildPopPanelConfig::BuildPopLevelConfig::Reflect(engine::Fields<BuildPopLevelConfig>& f) {
    f.Field("panelType", &BuildPopLevelConfig::panelType)
        .Field("panelNeed", &BuildPopLevelConfig::panelNeed)
        .Field("panelDelayTime", &BuildPopLevelConfig::panelDelayTime);
}

const BuildPopPanelConfig::BuildPopLevelConfig& BuildPopPanelConfig::GetBuildLevelConfig(int level) const {
    // With three entries, levels 0 to 2 pass and level 3 throws; the cast keeps the comparison
    // signed.
    if (level < 0 || level >= static_cast<int>(levelConfigs.size()))
        throw std::out_of_range("build pop " + std::to_string(BuildID) + " has no entry " + std::to_string(level));
    return levelConfigs[level];
}

void BuildPopPanelConfig::Reflect(engine::Fields<BuildPopPanelConfig>& f) {
    f.Field("BuildID", &BuildPopPanelConfig::BuildID).Field("levelConfigs", &BuildPopPanelConfig::levelConfigs);
}

void BuildPopPanelTable::LoadBuildPopDict() {
    IsInitialized = true;
    buildPopConfigDict.clear();
    // The index stores the addresses of rows inside allBuildPopConfigs, so adding or removing rows
    // afterwards can leave it dangling until it is rebuilt.
    for (const BuildPopPanelConfig& row : allBuildPopConfigs)
        if (!buildPopConfigDict.emplace(row.BuildID, &row).second)
            throw engine::DataError(assetFile + ": key 'BuildID': the build id " + std::to_string(row.BuildID) + " has two rows");
}

const BuildPopPanelConfig* BuildPopPanelTable::GetBuildPopConfig(int BuildPopID) const {
    auto it = buildPopConfigDict.find(BuildPopID);
    if (it != buildPopConfigDict.end()) return it->second;
    // A missing row is logged, not thrown, so callers must test for null.
    engine::Log::Error("Build:未能读取到" + std::to_string(BuildPopID) + "的配置");
    engine::Log::Error(assetFile + ": key 'BuildID': no row with " + std::to_string(BuildPopID));
    return nullptr;
}

void BuildPopPanelTable::Reflect(engine::Fields<BuildPopPanelTable>& f) {
    f.Field("allBuildPopConfigs", &BuildPopPanelTable::allBuildPopConfigs);
}
