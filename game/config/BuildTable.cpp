/*
 * Reads, checks and indexes the build spots of a level. LoadBuildDict validates each row's prices
 * while it fills the id index; GetBuildConfig then finds a spot by id, and GetBuildLevelConfig
 * picks the step that leads up from the spot's present level. A bad table stops the load with an
 * error naming the file and the entry, while an unknown id at lookup is only logged.
 */
#include "game/config/BuildTable.h"

#include <cmath>
#include <stdexcept>

#include "engine/data/DataError.h"
#include "engine/log/Log.h"

// The text groups are taken by value and moved into place, so a caller passing temporaries pays
// for no extra copy.
BuildConfig::BuildLevelConfig::BuildLevelConfig(double cost_, int star_, int levelReq_, bool selectAppearance_,
                                                std::vector<std::string> costLabelTextGroup_,
                                                std::vector<std::string> bubbleSpriteGroup_,
                                                std::vector<std::string> bubbleLabelTextGroup_)
    : cost(cost_),
      star(star_),
      levelReq(levelReq_),
      selectAppearance(selectAppearance_),
      costLabelTextGroup(std::move(costLabelTextGroup_)),
      bubbleSpriteGroup(std::move(bubbleSpriteGroup_)),
      bubbleLabelTextGroup(std::move(bubbleLabelTextGroup_)) {}

void BuildConfig::BuildLevelConfig::Reflect(engine::Fields<BuildLevelConfig>& f) {
    f.Field("cost", &BuildLevelConfig::cost)
        .Field("star", &BuildLevelConfig::star)
        .Field("levelReq", &BuildLevelConfig::levelReq)
        .Field("selectAppearance", &BuildLevelConfig::selectAppearance)
        .Field("costLabelTextGroup", &BuildLevelConfig::costLabelTextGroup)
        .Field("bubbleSpriteGroup", &BuildLevelConfig::bubbleSpriteGroup)
        .Field("bubbleLabelTextGroup", &BuildLevelConfig::bubbleLabelTextGroup);
}

const BuildConfig::BuildLevelConfig& BuildConfig::GetBuildLevelConfig(int level) const {
    // A spot with three steps accepts levels 0 to 2. Level 3 equals MaxLevel, meaning fully built,
    // so it has no next step and throws.
    if (level < 0 || level >= MaxLevel())
        throw std::out_of_range("build " + std::to_string(BuildID) + " has no step from level " + std::to_string(level));
    return levelConfigs[level];
}

void BuildConfig::Reflect(engine::Fields<BuildConfig>& f) {
    f.Field("BuildID", &BuildConfig::BuildID)
        .Field("defaultLevel", &BuildConfig::defaultLevel)
        .Field("levelConfigs", &BuildConfig::levelConfigs);
}

void BuildTable::LoadBuildDict() {
    IsInitialized = true;
    buildConfigDict.clear();
    // The positions i and k serve the error text: a bad first price in the third row is reported
    // as allBuildConfigs[2].levelConfigs[0].cost. A cost of zero passes.
    for (size_t i = 0; i < allBuildConfigs.size(); ++i) {
        const BuildConfig& row = allBuildConfigs[i];
        // The index keeps the address of the row itself, so allBuildConfigs must not grow or
        // shrink after this without another call.
        if (!buildConfigDict.emplace(row.BuildID, &row).second)
            throw engine::DataError(assetFile + ": key 'BuildID': the build id " + std::to_string(row.BuildID) + " has two rows");
        // A negative price would pay the player for building; NaN or infinity would never be paid off.
        for (size_t k = 0; k < row.levelConfigs.size(); ++k)
            if (const double cost = row.levelConfigs[k].cost; !std::isfinite(cost) || cost < 0)
                throw engine::DataError(assetFile + ": field 'allBuildConfigs[" + std::to_string(i) + "].levelConfigs[" +
                                        std::to_string(k) + "].cost': " + std::to_string(cost) + " is not a price");
    }
}

const BuildConfig* BuildTable::GetBuildConfig(int BuildID) const {
    auto it = buildConfigDict.find(BuildID);
    if (it != buildConfigDict.end()) return it->second;
    // Both messages describe the same miss; the second adds the asset file, which tells the
    // variants of the table apart.
    engine::Log::Error("Build:未能读取到" + std::to_string(BuildID) + "的配置");
    engine::Log::Error(assetFile + ": key 'BuildID': no row with " + std::to_string(BuildID));
    return nullptr;
}

void BuildTable::Reflect(engine::Fields<BuildTable>& f) { f.Field("allBuildConfigs", &BuildTable::allBuildConfigs); }
