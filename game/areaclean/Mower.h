#pragma once
// The mower the player carries into grass zones. Its cutting sound runs while cuts keep coming and
// fades out 2 s after the last one.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "game/areaclean/IClearAreaMachine.h"

class Player;

class Mower : public engine::Component, public IClearAreaMachine {
public:
    ClearAreaMachineType machineType = ClearAreaMachineType::Mower;
    engine::Ref<engine::SceneObject> visiable;
    engine::Ref<engine::SceneObject> workRoot;
    float timer = 2;  // seconds left before the cutting sound stops
    bool isMowCutting = false;

    void Update() override;

    ClearAreaMachineType MachineType() const override { return machineType; }
    bool IsOpen() const override { return isOpen_; }
    engine::Transform* WorkRoot() const override;
    void Open() override;
    void Close() override;
    // Takes over an object the zone removed from its index and destroys it.
    void RemoveClearedItem(engine::SceneObject& object);

    static void Reflect(engine::Fields<Mower>& f) {
        f.Field("machineType", &Mower::machineType).Field("visiable", &Mower::visiable).Field("workRoot", &Mower::workRoot);
    }

private:
    Player* OwnerPlayer() const;
    bool isOpen_ = false;
};
