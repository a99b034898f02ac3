/*
 * Resolves a build spot's row of the appearance table on first use and shows one of the spot's
 * variant objects at a time. The table queries go through one cached pointer and return null or 0
 * when the row is missing. Showing works on separate data, the reflected skin lists, so it does
 * not need the table row.
 */
#include "game/progression/SelectBuild.h"

#include <string>

#include "engine/log/Log.h"
#include "game/config/Config.h"
#include "game/progression/BuildDataModel.h"

void SelectBuild::LoadConfig() {
    if (bound_) return;
    // Set before the lookup, so a missing row is searched and logged once. A buildID changed after
    // this point is not looked up again.
    bound_ = true;
    selectBuildConfig_ = Config::SelectBuild().GetBuildConfig(buildID);
    if (!selectBuildConfig_) engine::Log::Error("Config:不存在SelectBuildCofnig_" + std::to_string(buildID));
}

const SelectBuildConfig* SelectBuild::SelectBuildConfig() {
    LoadConfig();
    return selectBuildConfig_;
}

const std::vector<SelectBuild::CellConfig>* SelectBuild::GetSelectBuildConfigList(int level) {
    // The leading :: is required: inside the class the plain name means the member function, not
    // the type.
    const ::SelectBuildConfig* config = SelectBuildConfig();
    return config ? config->GetCellConfigList(level) : nullptr;
}

const SelectBuild::CellConfig* SelectBuild::GetSelectBuildConfig(int level, int index) {
    const ::SelectBuildConfig* config = SelectBuildConfig();
    return config ? config->GetCellConfig(level, index) : nullptr;
}

int SelectBuild::GetBuildStarCount(int level, int index) {
    const CellConfig* cell = GetSelectBuildConfig(level, index);
    return cell ? cell->star : 0;
}

void SelectBuild::ShowSelectBuildCurrentSkin() {
    const BuildData& record = BuildDataModel::Current().GetData(buildID);
    ShowSelectBuildSkin(record.CurLevel, record.buildSelectIdx);
}

void SelectBuild::ShowSelectBuildSkin(int level, int index) {
    // Hiding comes first, so a pair without a cell leaves no variant visible.
    HideAllBuildSkin();
    engine::Log::Info("选择皮肤：  当前showbuild" + std::to_string(level) + " index" + std::to_string(index));
    if (SkinCell* cell = GetSkinSkinCellConfig(level, index)) cell->Show();
}

void SelectBuild::HideAllBuildSkin() {
    for (auto& level : selectBuildSkinConfig.selectBuildLevelSkinConfigList)
        for (SkinCell& cell : level.selectBuildSkinList) cell.Hide();
}
