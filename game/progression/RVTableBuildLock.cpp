/*
 * Shows and hides the table's objects from two separate facts: whether the lock is open and
 * whether the spot is built. InitBuild sets the starting view from the build level, OnUpgrade
 * moves to the built view, and SetUnlock touches only the outer object.
 */
#include "game/progression/RVTableBuildLock.h"

#include "game/framework/ABTestManager.h"
#include "game/stations/UpgradableTable.h"

namespace {

// An empty reference is skipped, so a spot may leave objects unassigned.
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

bool RVTableBuildLock::IsVIPTable() const { return !needBuildAB || !ABTest::ABTestManager::GetABTest(ABTestKey::Build); }

BuildableObject* RVTableBuildLock::GetBuild() {
    if (!build_) build_.Reset(Owner().TryGetComponent<BuildableObject>());
    return build_.Get();
}

void RVTableBuildLock::InitBuild() {
    // A missing build spot counts as unbuilt and shows the placeholder.
    const BuildableObject* build = GetBuild();
    if (build && build->buildLevel > 0) {
        ShowBuilt();
        return;
    }
    SetShown(tableVisiable, false);
    SetShown(preBuild, true);
}

void RVTableBuildLock::OnUpgrade(int level) {
    if (level > 0) ShowBuilt();
}

void RVTableBuildLock::SetUnlock(bool unlock) {
    _isUnlcoked = unlock;
    SetShown(visiable, unlock);
}

void RVTableBuildLock::ShowBuilt() {
    SetShown(tableVisiable, true);
    // Read once so both models follow the same answer and exactly one of them is switched on.
    const bool vip = IsVIPTable();
    SetShown(vipTable, vip);
    if (vip && upgradeTable) upgradeTable->InitCurTable();
    SetShown(normalTable, !vip);
    SetShown(preBuild, false);
}

void RVTableBuildLock::Reflect(engine::Fields<RVTableBuildLock>& f) {
    f.Field("visiable", &RVTableBuildLock::visiable)
        .Field("tableVisiable", &RVTableBuildLock::tableVisiable)
        .Field("preBuild", &RVTableBuildLock::preBuild)
        .Field("upgradeTable", &RVTableBuildLock::upgradeTable)
        .Field("needBuildAB", &RVTableBuildLock::needBuildAB)
        .Field("vipTable", &RVTableBuildLock::vipTable)
        .Field("normalTable", &RVTableBuildLock::normalTable);
}
