#pragma once
// An overgrown trash zone, cleared with the vacuum; its dirt decals go when it completes.
#include <vector>

#include "engine/data/Reflection.h"
#include "game/areaclean/GroundDirty.h"
#include "game/areaclean/MachineClearArea.h"

class TrashArea : public MachineClearArea {
public:
    bool needMachineModel = true;
    engine::Ref<engine::SceneObject> machineVisiable;  // the parked vacuum
    std::vector<engine::Ref<GroundDirty>> groundDirtyList;

    TrashArea() { areaMachineType = ClearAreaMachineType::TrashCollector; }

    void Awake() override;

    void Initialize() override;
    // Clears all and raises "OnGrassAreaClean" once; the zone is clean before the event goes out.
    void CleanArea() override;
    void MowerModelSetAcitve(bool active) override;

    static void Reflect(engine::Fields<TrashArea>& f) {
        ReflectShared(f);
        f.Field("needMachineModel", &TrashArea::needMachineModel)
            .Field("machineVisiable", &TrashArea::machineVisiable)
            .Field("groundDirtyList", &TrashArea::groundDirtyList);
    }

protected:
    void HandOver(IClearAreaMachine& machine, engine::SceneObject& object) override;
    void AfterRemovalStep() override;
    bool ClosesOnExit() const override { return true; }
};
