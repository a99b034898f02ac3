/*
 * Opens and closes the upgrade panel from one trigger event that reports both arrival and
 * departure. The listener lives from OnEnable to OnDisable.
 */
#include "game/stations/UpgradeTable.h"

#include "engine/core/SceneObject.h"
#include "game/framework/Managers.h"
#include "game/framework/SceneVariables.h"
#include "game/framework/TriggerArea_Square.h"
#include "game/framework/UIManager.h"
#include "game/ui/UpgradePanel.h"

void UpgradeTable::Awake() {
    // An area assigned beforehand wins over the search. OnEnable needs the result to attach its
    // listener.
    if (!triger) triger.Reset(Owner().TryGetComponentInChildren<TriggerArea_Square>());
}

void UpgradeTable::OnEnable() {
    if (TriggerArea_Square* area = triger.Get()) listener_ = area->onPlayerEnter.AddListener([this](bool enter) { OnPlayerEnter(enter); });
}

void UpgradeTable::OnDisable() {
    if (TriggerArea_Square* area = triger.Get(); area && listener_ >= 0) area->onPlayerEnter.RemoveListener(listener_);
    // Back to -1 so a second disable removes nothing.
    listener_ = -1;
}

void UpgradeTable::OnPlayerEnter(bool enter) {
    UIManager* ui = Managers::TryUI();
    if (!ui) return;
    if (!enter) {
        ui->CloseUI<UpgradePanel>();
        return;
    }
    // Filled on each opening, so the panel gets the configuration current at that moment.
    if (UpgradePanel* panel = ui->OpenUI<UpgradePanel>()) panel->SetData(SceneVariables::WorldConfig());
}
