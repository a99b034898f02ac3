#pragma once
// The build spots of a level (variants A and B per level), indexed by build id on first use.
#include <string>
#include <unordered_map>
#include <vector>

#include "game/config/BuildConfig.h"

class BuildTable {
public:
    std::vector<BuildConfig> allBuildConfigs;
    std::unordered_map<int, const BuildConfig*> buildConfigDict;
    bool IsInitialized = false;
    std::string assetFile;  // the file read, named by failed lookups

    // Indexes the rows by BuildID; an id listed twice is a data error.
    void LoadBuildDict();
    // Null after logging "Build:未能读取到{id}的配置" when no row has the id.
    const BuildConfig* GetBuildConfig(int BuildID) const;

    static void Reflect(engine::Fields<BuildTable>& f);
};
