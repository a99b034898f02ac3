#pragma once
// The take-away table: from build level 1 it cooks its item type into its take-away stack on the
// shared timed cycle until the stack is full. The take-away customer waits for it to be built.
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/task/Routines.h"
#include "game/progression/AttributeModifier.h"
#include "game/progression/BuildableObject.h"
#include "game/progression/CostLabel.h"
#include "game/progression/IBuildable.h"
#include "game/progression/ILockObj.h"
#include "game/simulation/FillingObject.h"
#include "game/stations/TakeOutStorage.h"

class TakeOutTable : public engine::Component, public IBuildable, public ILockObj {
public:
    // The table of the loaded level; null when it has none.
    static TakeOutTable* Instance();

    ItemType itemType = ItemType::NULL_;
    engine::Ref<TakeOutStorage> storage;
    engine::Ref<CostLabel> costLabel;
    engine::Ref<FillingObject> filling;
    engine::Ref<engine::ParticleSystem> vfx_Smoke;
    engine::Ref<engine::SceneObject> processingPoint;
    engine::Ref<engine::SceneObject> visiable;
    std::vector<int> outPutCapacity;     // held, not read
    std::vector<float> processingTimes;  // seconds, per build level
    AttributeModifier<float> processingTime;
    bool isWorking = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    int Level() const;
    void SetProcessingTime();
    void StartFilling();

    // [SECTION] IBuildable
    BuildableObject* GetBuild() override;
    void InitBuild() override;
    void OnUpgrade(int level) override;
    // [SECTION] ILockObj
    void Unlock() override { SetUnlock(true); }
    void SetUnlock(bool unlock) override;
    void SetLockLevel(int /*levelReq*/) override {}
    bool IsUnlocked() const override { return _isUnlocked; }

    static void Reflect(engine::Fields<TakeOutTable>& f);

private:
    void StorageStore();

    engine::Ref<BuildableObject> _build;
    bool _isUnlocked = false;
    engine::RoutineHandle cycle_;
};
