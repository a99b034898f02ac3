#include "game/stations/UpgradableTable.h"

#include <algorithm>

#include "game/framework/PlayerPrefs.h"
#include "game/progression/RVTableBuildLock.h"
#include "game/stations/EatInTable.h"

namespace EatInSystem {

std::string UpgradableTable::LevelKey() const {
    RVTableBuildLock* lock = rVTableBuildLock.Get();
    const BuildableObject* build = lock ? lock->GetBuild() : nullptr;
    return "RVTables" + std::to_string(build ? build->BuildID : 0) + "_Level";
}

int UpgradableTable::Level() const {
    // A saved level beyond the models shows the top one rather than none.
    return std::clamp(PlayerPrefs::GetInt(LevelKey(), 1), 1, std::max(1, MaxUpgradeLevel()));
}

void UpgradableTable::InitCurTable() {
    for (const auto& model : eatInTableList) {
        EatInTable* table = model.Get();
        engine::SceneObject* shown = table ? table->tableVisiable.Get() : nullptr;
        if (!shown || !shown->ActiveSelf()) continue;
        shown->SetActive(false);
        table->ResetTable();
    }
    if (eatInTableList.empty()) return;
    EatInTable* current = eatInTableList[static_cast<size_t>(Level() - 1)].Get();
    if (!current) return;
    if (engine::SceneObject* shown = current->tableVisiable.Get()) shown->SetActive(true);
    current->InitCleanTable();
}

void UpgradableTable::Reflect(engine::Fields<UpgradableTable>& f) {
    f.Field("eatInTableList", &UpgradableTable::eatInTableList).Field("rVTableBuildLock", &UpgradableTable::rVTableBuildLock);
}

}  // namespace EatInSystem
