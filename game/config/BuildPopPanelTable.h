#pragma once
// The dialogs that pop up after a build level completes (variants A and B per level), indexed by
// build id on first use.
#include <unordered_map>
#include <vector>

#include "engine/data/Reflection.h"

class BuildPopPanelConfig {
public:
    enum class PopPanelType { GetMoney = 1, GetGem = 2, NULL_ = -1 };

    struct BuildPopLevelConfig {
        PopPanelType panelType = PopPanelType::NULL_;
        // Flags of RVItemPanelConfig::PopPanelNeed: None 0, Money 1, Gem 2, RV 4, General 8.
        int panelNeed = 0;
        float panelDelayTime = 0;  // seconds
        static void Reflect(engine::Fields<BuildPopLevelConfig>& f);
    };

    int BuildID = 0;
    std::vector<BuildPopLevelConfig> levelConfigs;  // by build level

    // Throws std::out_of_range past the last entry.
    const BuildPopLevelConfig& GetBuildLevelConfig(int level) const;

    static void Reflect(engine::Fields<BuildPopPanelConfig>& f);
};

class BuildPopPanelTable {
public:
    std::vector<BuildPopPanelConfig> allBuildPopConfigs;
    std::unordered_map<int, const BuildPopPanelConfig*> buildPopConfigDict;
    bool IsInitialized = false;
    std::string assetFile;  // the file read, named by failed lookups

    void LoadBuildPopDict();
    // Null after logging "Build:未能读取到{id}的配置" when no row has the id.
    const BuildPopPanelConfig* GetBuildPopConfig(int BuildPopID) const;

    static void Reflect(engine::Fields<BuildPopPanelTable>& f);
};
