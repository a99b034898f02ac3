#pragma once
// The one-cook kitchen: from build level 1 it takes one item of its input storage per cycle and
// cooks it into its output storage. Its working look stays on after the input runs out, until a
// store finds the output full.
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/task/Routines.h"
#include "game/progression/BuildableObject.h"
#include "game/progression/CostLabel.h"
#include "game/progression/IBuildable.h"
#include "game/progression/ILockObj.h"
#include "game/simulation/FillingObject.h"
#include "game/stations/NormalStorage.h"

class ChefTable_Cook : public engine::Component, public IBuildable, public ILockObj {
public:
    ItemType inputItemType = ItemType::NULL_;
    engine::Ref<NormalStorage> inputStorage;
    ItemType outputItemType = ItemType::NULL_;
    engine::Ref<NormalStorage> outputStorage;
    engine::Ref<CostLabel> costLabel;
    engine::Ref<FillingObject> filling;
    engine::Ref<engine::ParticleSystem> vfx_Smoke;
    engine::Ref<engine::SceneObject> processingPoint;
    engine::Ref<engine::SceneObject> visiable;
    std::vector<float> processingTimes;  // seconds, per build level
    float processingTime = 1;
    bool isWorking = false;

    void Start() override;
    void Update() override;

    int Level() const;
    void PutInputInTable();
    void StartFilling();
    void SetProcessingTime();

    // [SECTION] IBuildable
    BuildableObject* GetBuild() override;
    void InitBuild() override;
    void OnUpgrade(int level) override;
    // [SECTION] ILockObj
    void Unlock() override { SetUnlock(true); }
    void SetUnlock(bool unlock) override;
    void SetLockLevel(int /*levelReq*/) override {}
    bool IsUnlocked() const override { return _isUnlocked; }

    static void Reflect(engine::Fields<ChefTable_Cook>& f);

private:
    void Setup();
    void StorageStore();
    engine::Transform& Point() const;

    engine::Ref<BuildableObject> _build;
    bool _isUnlocked = false;
    engine::RoutineHandle cycle_;
};
