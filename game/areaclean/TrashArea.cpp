/*
 * Shows the dirt decals and the parked vacuum while the zone waits to be cleared. Initialize
 * generates the pieces and reveals both, HandOver gives a removed piece to the working vacuum, and
 * AfterRemovalStep completes the zone through CleanArea once enough is gone.
 */
#include "game/areaclean/TrashArea.h"

#include "engine/log/Log.h"
#include "game/areaclean/TrashCollector.h"
#include "game/areaclean/ZoneStats.h"
#include "game/framework/EventCenter.h"

void TrashArea::Awake() {
    MowerModelSetAcitve(false);
    for (auto& dirt : groundDirtyList)
        if (dirt) dirt->SetActive(false);
}

void TrashArea::Initialize() {
    GenerateObjects();
    for (auto& dirt : groundDirtyList)
        if (dirt) dirt->SetActive(true);
    MowerModelSetAcitve(true);
    isInitialize = true;
}

void TrashArea::AfterRemovalStep() {
    // The test is strict: at exactly cleanAllPercentage the zone stays open.
    if (clearPercent > cleanAllPercentage) CleanArea();
}

void TrashArea::HandOver(IClearAreaMachine& machine, engine::SceneObject& object) {
    if (auto* vacuum = dynamic_cast<TrashCollector*>(&machine))
        vacuum->RemoveClearedItem(object);
    else
        engine::Log::Error("TrashArea " + Owner().Name() + ": the working machine is not a vacuum; check areaMachineType");
}

void TrashArea::CleanArea() {
    // CleanArea can be called from outside as well as from the removal step; this keeps the zone
    // from being counted or announced twice.
    if (isClean) return;
    ClearAllAndClose();
    MowerModelSetAcitve(false);
    for (auto& dirt : groundDirtyList)
        if (dirt) dirt->CleanDirty();
    // Listeners that ask the zone see it clean.
    isClean = true;
    ZoneStats::Current().zonesCleared += 1;
    EventCenter::Invoke<Area>("OnGrassAreaClean", type);
}

void TrashArea::MowerModelSetAcitve(bool active) {
    if (machineVisiable) machineVisiable->SetActive(active && needMachineModel);
}
