#pragma once
// The chosen appearance of a station whose build spot offers a choice of looks: reads the spot's
// choice cells from the appearance table and shows the variant object of a (level, cell) pair.
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/Reflection.h"
#include "game/config/SelectBuildSkinConfig.h"
#include "game/config/SelectBuildTable.h"

class SelectBuild : public engine::Component {
public:
    using CellConfig = ::SelectBuildConfig::LevelConfig::CellConfig;
    using SkinCell = SelectBuildSkinConfig::LevelConfig::CellConfig;

    int buildID = 0;
    SelectBuildSkinConfig selectBuildSkinConfig;

    // Binds the build's row of the appearance table once; logs "Config:不存在SelectBuildCofnig_{id}"
    // when the table has none.
    void LoadConfig();
    // The bound row, bound on first use; null when the table has none.
    const ::SelectBuildConfig* SelectBuildConfig();

    const std::vector<CellConfig>* GetSelectBuildConfigList(int level);
    const CellConfig* GetSelectBuildConfig(int level, int index);
    std::vector<SkinCell>* GetSkinConfigList(int level) { return selectBuildSkinConfig.GetSkinCellConfigList(level); }
    SkinCell* GetSkinSkinCellConfig(int level, int index) { return selectBuildSkinConfig.GetSkinCellConfig(level, index); }
    // The stars of a cell; 0 for a missing one.
    int GetBuildStarCount(int level, int index);

    // The variant of the spot's saved record (its level and chosen cell).
    void ShowSelectBuildCurrentSkin();
    // Hides every variant, then scales in variant `index` of `level`.
    void ShowSelectBuildSkin(int level, int index);
    void HideAllBuildSkin();

    static void Reflect(engine::Fields<SelectBuild>& f) {
        f.Field("buildID", &SelectBuild::buildID).Field("selectBuildSkinConfig", &SelectBuild::selectBuildSkinConfig);
    }

private:
    const ::SelectBuildConfig* selectBuildConfig_ = nullptr;
    bool bound_ = false;
};
