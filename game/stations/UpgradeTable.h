#pragma once
// The upgrade station: while the player stands in its square trigger area the upgrade panel is open,
// filled from the current level's world configuration; walking off closes it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "game/framework/TriggerArea_Square.h"

class UpgradeTable : public engine::Component {
public:
    engine::Ref<TriggerArea_Square> triger;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // true: opens "UpgradePanel" and fills it with the level's world configuration; false: closes it.
    void OnPlayerEnter(bool enter);

    static void Reflect(engine::Fields<UpgradeTable>& f) { f.Field("triger", &UpgradeTable::triger); }

private:
    int listener_ = -1;
};
