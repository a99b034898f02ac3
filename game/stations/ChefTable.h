#pragma once
// The plain kitchen: makes its item out of nothing into a take-away stack on the shared timed cycle
// while it is unlocked and the stack has room. Cleaners fetch food from it at its cleaner point.
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/task/Routines.h"
#include "game/progression/CostLabel.h"
#include "game/progression/ILockObj.h"
#include "game/simulation/FillingObject.h"
#include "game/stations/TakeOutStorage.h"

class ChefTable : public engine::Component, public ILockObj {
public:
    ItemType itemType = ItemType::NULL_;
    engine::Ref<TakeOutStorage> storage;
    engine::Ref<CostLabel> costLabel;  // held, not used
    engine::Ref<FillingObject> filling;
    engine::Ref<engine::ParticleSystem> vfx_Smoke;
    engine::Ref<engine::SceneObject> processingPoint;
    engine::Ref<engine::SceneObject> visiable;        // shown exactly while unlocked
    engine::Ref<engine::SceneObject> kitchenVisiable;  // scaled in when unlocked during play
    engine::Ref<engine::SceneObject> cleanerPoint;
    int outPutCapacity = 4;
    float processingTime = 2;  // seconds
    bool isWorking = false;

    void Start() override;
    void Update() override;

    void StartFilling();
    // Where a cleaner stands to take food; the kitchen's own transform without one.
    engine::Transform& CleanerPoint() const;

    // [SECTION] ILockObj
    void Unlock() override;
    void SetUnlock(bool unlock) override;
    void SetLockLevel(int /*levelReq*/) override {}
    bool IsUnlocked() const override { return _isUnlocked; }

    static void Reflect(engine::Fields<ChefTable>& f);

private:
    void StorageStore();

    bool _isUnlocked = false;
    engine::RoutineHandle cycle_;
};
