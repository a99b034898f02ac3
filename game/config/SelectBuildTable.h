#pragma once
// The appearance choices of build spots, one table for all levels (variants A and B), indexed by
// build id when the configuration loads it.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/data/Reflection.h"

struct BuildData;

class SelectBuildConfig {
public:
    struct LevelConfig {
        struct CellConfig {
            // How the choice is paid.
            enum class SelectType { Default = 1, RV = 2, Gem = 3, GemAndRV = 4, NULL_ = -1 };

            std::string Icon;  // sprite name
            SelectType Type = SelectType::NULL_;
            int moneyMultiple = 0;  // added to the item-price multiplier of the build's station
            int star = 0;
            int gemCount = 0;  // gem price

            bool IsSelectGemType() const { return Type == SelectType::Gem || Type == SelectType::GemAndRV; }
            static void Reflect(engine::Fields<CellConfig>& f);
        };

        int buildLevel = 0;
        std::vector<CellConfig> selectConfigList;

        int Count() const { return static_cast<int>(selectConfigList.size()); }
        static void Reflect(engine::Fields<LevelConfig>& f);
    };

    int buildID = 0;
    std::vector<LevelConfig> levelBuildConfigList;

    // The cells of the first entry for `buildLevel`; null when there is none.
    const std::vector<LevelConfig::CellConfig>* GetCellConfigList(int buildLevel) const;
    // Null when there is no entry for `buildLevel` or `index` is not below its cell count.
    const LevelConfig::CellConfig* GetCellConfig(int buildLevel, int index) const;

    static void Reflect(engine::Fields<SelectBuildConfig>& f);
};

class SelectBuildTable {
public:
    std::vector<SelectBuildConfig> allSelectBuildConfigs;
    std::unordered_map<int, const SelectBuildConfig*> selectBuildConfigDict;
    std::string assetFile;  // the file read, named by failed lookups

    void LoadDict();
    // Null after logging "SelectBuild:未能读取到{id} 的配置" when no row has the id.
    const SelectBuildConfig* GetBuildConfig(int BuildID) const;
    // moneyMultiple of an existing cell; throws std::out_of_range when the build or cell is missing.
    int GetLevelItemPriceMultiple(int buildID, int buildLevel, int index) const;
    // The sum over the build's level entries of each entry's largest moneyMultiple (never below 0).
    int GetMaxItemPriceMultiple(int buildID) const;
    // The station's item-price bonus from its saved build record: the maximum once the extra choice
    // was taken, else the moneyMultiple summed over the chosen cells that exist.
    int GetCurItemPriceMultipleAmount(int buildID) const;
    // The same for a given record (of any restaurant).
    int GetItemPriceMultipleAmount(int buildID, const BuildData& record) const;

    static void Reflect(engine::Fields<SelectBuildTable>& f);
};
