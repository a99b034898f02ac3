#pragma once
// The vacuum the player carries into trash zones: sucked-in pieces fly to its recycle point.
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/task/Task.h"
#include "game/areaclean/IClearAreaMachine.h"

class Player;

class TrashCollector : public engine::Component, public IClearAreaMachine {
public:
    ClearAreaMachineType machineType = ClearAreaMachineType::TrashCollector;
    engine::Ref<engine::SceneObject> visiable;
    engine::Ref<engine::SceneObject> workRoot;
    engine::Ref<engine::SceneObject> recycleRoot;
    engine::Ref<engine::Animator> trashCollectorAnimator;
    engine::Ref<engine::SceneObject> cleanSmoke;
    engine::Ref<engine::ParticleSystem> cleanSmoke_vfx;
    engine::Ref<engine::SceneObject> cleanDirtyCollider;  // the dirt brush shown while the vacuum works

    ClearAreaMachineType MachineType() const override { return machineType; }
    bool IsOpen() const override { return isOpen_; }
    engine::Transform* WorkRoot() const override;
    void Open() override;
    void Close() override;
    // Pulls an object the zone removed from its index to the recycle point, then destroys it (after
    // 0.3 s at the latest).
    void RemoveClearedItem(engine::SceneObject& object);

    static void Reflect(engine::Fields<TrashCollector>& f) {
        f.Field("machineType", &TrashCollector::machineType)
            .Field("visiable", &TrashCollector::visiable)
            .Field("workRoot", &TrashCollector::workRoot)
            .Field("recycleRoot", &TrashCollector::recycleRoot)
            .Field("trashCollectorAnimator", &TrashCollector::trashCollectorAnimator)
            .Field("cleanSmoke", &TrashCollector::cleanSmoke)
            .Field("cleanSmoke_vfx", &TrashCollector::cleanSmoke_vfx)
            .Field("cleanDirtyCollider", &TrashCollector::cleanDirtyCollider);
    }

private:
    engine::Task<void> MoveToRecyclePoint(engine::Ref<engine::SceneObject> object);
    Player* OwnerPlayer() const;
    bool isOpen_ = false;
};
