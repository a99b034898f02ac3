#pragma once
// A small factory at a build spot: input lines feed a converter, whose output line fills the output
// storage the player and staff take from. When the output is full its belt stops and every input
// belt stops with it. It runs from build level 1 whether or not it is locked.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "game/progression/BuildableObject.h"
#include "game/progression/IBuildable.h"
#include "game/progression/ILockObj.h"
#include "game/stations/ItemConverter.h"
#include "game/stations/NormalStorage.h"
#include "game/stations/ProcessLine.h"

class ProductionMachine : public engine::Component, public IBuildable, public ILockObj {
public:
    ItemType inputItemType = ItemType::NULL_;
    std::vector<engine::Ref<NormalStorage>> inputStorageList;  // the input buffers
    std::vector<ProcessLine::InputLine> inputLineList;
    std::vector<float> inputConveyMinIntervals;  // per build level
    std::vector<float> inputSpawnerInterval;     // held, not read
    std::vector<int> inputStorageCapacitys;      // per build level
    engine::Ref<ItemConverter> itemConverter;
    ItemType outputItemType = ItemType::NULL_;
    int outputStorageMaxCapacity = 0;
    engine::Ref<NormalStorage> outputStorage;
    ProcessLine::OutPutLine outPutLine;
    std::vector<float> outputConveyMinIntervals;  // per build level
    engine::Ref<engine::SceneObject> visiable;
    std::vector<engine::Ref<engine::SceneObject>> outputStorageModels;  // shown from level 1

    void Update() override;

    int Level() const;
    void InitConveyInterval();
    void InitStorage();

    // [SECTION] IBuildable
    BuildableObject* GetBuild() override;
    void InitBuild() override;
    void OnUpgrade(int level) override;
    // [SECTION] ILockObj
    void Unlock() override;
    void SetUnlock(bool unlock) override;
    void SetLockLevel(int /*levelReq*/) override {}
    bool IsUnlocked() const override { return _isUnlocked; }

    static void Reflect(engine::Fields<ProductionMachine>& f);

private:
    void Setup(bool grow);

    bool _isUnlocked = false;
    engine::Ref<BuildableObject> _build;
};
