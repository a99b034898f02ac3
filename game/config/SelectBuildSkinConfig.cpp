/*
 * Shows and hides the scene objects for the appearance choices of a build spot, and finds a choice
 * by build level and then by cell index. The lookups return pointers into the nested lists, so
 * Show and Hide work on the stored cell and its tween; such a pointer is valid only until the list
 * holding it is resized.
 */
#include "game/config/SelectBuildSkinConfig.h"

void SelectBuildSkinConfig::LevelConfig::CellConfig::Show() {
    engine::SceneObject* object = skinVisiable.Get();
    if (!object) return;
    // The scale is set to zero before the object is activated, so that it is not seen at full size
    // before the tween starts.
    object->GetTransform().SetLocalScale({0, 0, 0});
    object->SetActive(true);
    skinTransTween = engine::Tween::LocalScale(object->GetTransform(), 1.0f, 0.2f);
    // OutBack carries the scale slightly past 1 before it settles there.
    skinTransTween.SetEase(engine::Ease::OutBack);
}

void SelectBuildSkinConfig::LevelConfig::CellConfig::Hide() {
    // This comes before the object is looked up, so the tween is stopped even when the reference
    // yields no object.
    skinTransTween.Kill();
    skinTransTween = engine::Tween();
    if (engine::SceneObject* object = skinVisiable.Get()) object->SetActive(false);
}

void SelectBuildSkinConfig::LevelConfig::CellConfig::Reflect(engine::Fields<CellConfig>& f) {
    f.Field("skinVisiable", &CellConfig::skinVisiable);
}

void SelectBuildSkinConfig::LevelConfig::Reflect(engine::Fields<LevelConfig>& f) {
    f.Field("buildLevel", &LevelConfig::buildLevel).Field("selectBuildSkinList", &LevelConfig::selectBuildSkinList);
}

std::vector<SelectBuildSkinConfig::LevelConfig::CellConfig>* SelectBuildSkinConfig::GetSkinCellConfigList(int buildLevel) {
    for (LevelConfig& level : selectBuildLevelSkinConfigList)
        if (level.buildLevel == buildLevel) return &level.selectBuildSkinList;
    return nullptr;
}

SelectBuildSkinConfig::LevelConfig::CellConfig* SelectBuildSkinConfig::GetSkinCellConfig(int buildLevel, int index) {
    auto* cells = GetSkinCellConfigList(buildLevel);
    if (!cells || index < 0 || index >= static_cast<int>(cells->size())) return nullptr;
    return &(*cells)[index];
}

void SelectBuildSkinConfig::Reflect(engine::Fields<SelectBuildSkinConfig>& f) {
    f.Field("buildID", &SelectBuildSkinConfig::buildID)
        .Field("selectBuildLevelSkinConfigList", &SelectBuildSkinConfig::selectBuildLevelSkinConfigList);
}
