#pragma once
// One cook of a multi-chef kitchen: takes the input item the kitchen hands over, cooks it on the
// shared timed cycle and stores the product in its own output (a storage or a storage group). Its
// input is consumed when the cycle ends even if the output filled meanwhile; then nothing is made.
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/task/Routines.h"
#include "game/simulation/FillingObject.h"
#include "game/stations/ItemType.h"
#include "game/stations/SingleItemStorage.h"
#include "game/stations/SingleStorageGroup.h"

class ProcessingChef : public engine::Component {
public:
    bool IsMutipleOutputStorage = false;
    engine::Ref<SingleItemStorage> outputStorage;
    engine::Ref<SingleStorageGroup> outputStorageGroup;
    bool isCapacitySelf = false;  // keep outputMaxCapacity instead of the kitchen's capacity
    int outputMaxCapacity = 0;
    bool isItemTypeSelf = false;  // keep outputItemType instead of the kitchen's type
    ItemType outputItemType = ItemType::NULL_;
    engine::Ref<FillingObject> filling;
    engine::Ref<engine::ParticleSystem> vfx_Smoke;
    engine::Ref<engine::ParticleSystem> vfx_Sleep;
    engine::Ref<engine::SceneObject> processingPoint;
    float processingTime = 1;  // seconds
    bool isWorking = false;    // an item is on the table or cooking
    engine::Ref<engine::SceneObject> chefVisiable;
    engine::Ref<engine::SceneObject> processingItem;

    void Start() override;

    void Init(ItemType itemType, int maxCapacity);
    void SetChefActive(bool active);
    // Takes the item onto the table (an older one left there is destroyed); the cycle starts on landing.
    void PutInputInTable(engine::SceneObject& item);
    void SetChefWorkState(bool isWork);
    // Consumes the item on the table, then makes one product unless the output is full.
    void StorageStore();

    bool IsWorking() const { return isWorking; }
    bool ActiveChef() const { return activeChef_; }
    bool WorkState() const { return workState_; }
    bool CanProcessing() const { return activeChef_ && !isWorking; }
    bool IsStorageFull() const;
    void StartFilling();
    void SetProcessingTime(float time) { processingTime = time; }

    static void Reflect(engine::Fields<ProcessingChef>& f);

private:
    engine::Transform& Point() const;

    bool activeChef_ = false;
    bool workState_ = false;
    engine::RoutineHandle cycle_;
};
