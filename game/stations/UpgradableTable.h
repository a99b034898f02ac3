#pragma once
// A seat set with one table model per upgrade level, of which the saved level's is shown. It stands on
// a video-bought table spot, whose build id keys the saved level ("RVTables{id}_Level", default 1).
// Only the showing of the current model is here; upgrading it from its panel comes later.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"

class RVTableBuildLock;

namespace EatInSystem {

class EatInTable;

class UpgradableTable : public engine::Component {
public:
    std::vector<engine::Ref<EatInTable>> eatInTableList;  // level 1 first
    engine::Ref<RVTableBuildLock> rVTableBuildLock;

    int MaxUpgradeLevel() const { return static_cast<int>(eatInTableList.size()); }
    // The saved level, clamped to the models there are.
    int Level() const;
    // Hides and resets every shown model, then shows the saved level's model, clean.
    void InitCurTable();

    static void Reflect(engine::Fields<UpgradableTable>& f);

private:
    std::string LevelKey() const;
};

}  // namespace EatInSystem
