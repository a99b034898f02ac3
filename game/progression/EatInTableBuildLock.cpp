/*
 * Shows an eat-in table according to its build spot: any level above 0 shows the table and hides
 * the placeholder. Loading applies this at once, while an upgrade also grows the model from
 * nothing. The lock drives a separate object, so being open and being built are independent.
 */
#include "game/progression/EatInTableBuildLock.h"

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

int EatInTableBuildLock::Level() {
    const BuildableObject* build = GetBuild();
    return build ? build->buildLevel : 0;
}

BuildableObject* EatInTableBuildLock::GetBuild() {
    // A failed lookup is not remembered, so a later call tries again.
    if (!build_) build_.Reset(Owner().TryGetComponent<BuildableObject>());
    return build_.Get();
}

void EatInTableBuildLock::InitBuild() {
    EatInSystem::EatInTable* table = eatInTable.Get();
    if (table) table->InitCleanTable();
    // The result is dropped on purpose: the call records the model's scale before a tween can
    // change it.
    if (engine::SceneObject* model = table ? table->tableObj.Get() : nullptr) ModelScale(model->GetTransform());
    ShowBuilt(Level() > 0);
}

void EatInTableBuildLock::OnUpgrade(int level) {
    if (level <= 0) return;
    EatInSystem::EatInTable* table = eatInTable.Get();
    if (table) table->InitCleanTable();
    ShowBuilt(true);
    if (engine::SceneObject* model = table ? table->tableObj.Get() : nullptr) {
        engine::Transform& t = model->GetTransform();
        // Read before the scale is zeroed; otherwise a first call would record zero and the tween
        // would end there.
        const engine::Vec3 own = ModelScale(t);
        t.SetLocalScale(engine::Vec3::Zero());
        engine::Tween::LocalScale(t, own, 0.3f).SetEase(engine::Ease::InCirc).SetTarget(*model);
    }
}

void EatInTableBuildLock::SetUnlock(bool unlock) {
    _isUnlcoked = unlock;
    if (EatInSystem::EatInTable* table = eatInTable.Get())
        if (engine::SceneObject* shown = table->visiable.Get()) shown->SetActive(unlock);
}

void EatInTableBuildLock::ShowBuilt(bool built) {
    if (EatInSystem::EatInTable* table = eatInTable.Get())
        if (engine::SceneObject* shown = table->tableVisiable.Get()) shown->SetActive(built);
    if (engine::SceneObject* placeholder = preBuild.Get()) placeholder->SetActive(!built);
}

engine::Vec3 EatInTableBuildLock::ModelScale(engine::Transform& model) {
    // A flag is needed because the default of 1, 1, 1 is also a valid scale for a model.
    if (!modelScaleKnown_) {
        modelScale_ = model.LocalScale();
        modelScaleKnown_ = true;
    }
    return modelScale_;
}
