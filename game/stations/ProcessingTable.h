#pragma once
// A processing table at a build spot: from build level 1 it takes one item from each of its input
// stacks, cooks them for the level's time and stacks one output item carrying the table's level and
// price multiple. The chef making-speed skill (10006) from the per-restaurant skills and the skill tree
// shortens the time. At build levels flagged for it the player picks the table's look in the
// build-choice dialog, which opens once the camera has aimed at the table; the choices' bonuses are
// the price multiple of the items made.
//
// ProcessingTable_Choose hides its price label at load and always shows the level models.
#include <string>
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
#include "game/progression/SelectBuild.h"
#include "game/simulation/FillingObject.h"
#include "game/stations/ProcessingInputStorage.h"
#include "game/stations/ProcessingOutputStorage.h"

class ProcessingTable : public engine::Component, public IBuildable, public ILockObj {
public:
    static constexpr int ChefMakingSpeedSkill = 10006;  // 厨师制作速度
    enum class SkillSource { SelectSkill, UpgradeTreeSkill };

    ItemType inputItemType = ItemType::NULL_;
    engine::Ref<ProcessingInputStorage> inputStorage;
    std::vector<ItemType> inputItemTypes;  // two or more: one stack each
    std::vector<engine::Ref<ProcessingInputStorage>> inputStorages;
    ItemType outputItemType = ItemType::NULL_;
    engine::Ref<ProcessingOutputStorage> outputStorage;
    engine::Ref<engine::SceneObject> processingPoint;
    float customerRushRate = 1;  // divides the level's time
    AttributeModifier<float> processingTime;
    engine::Ref<FillingObject> filling;
    engine::Ref<engine::ParticleSystem> vfx_Smoke;
    engine::Ref<engine::SceneObject> visiable;
    engine::Ref<CostLabel> costLabel;
    std::vector<int> inputCapacity;      // per build level
    std::vector<int> outPutCapacity;     // per build level
    std::vector<float> processingTimes;  // seconds, per build level
    int itemPriceMul = 1;
    bool isWorking = false;

    engine::Ref<SelectBuild> selectBuild;

    void Start() override;
    void Update() override;
    // Hears the per-restaurant skill announcements and its spot's choice answers while active.
    void OnEnable() override;
    void OnDisable() override;

    int Level() const;
    bool IsMultipleInput() const { return inputItemTypes.size() >= 2; }
    bool InputsCanGive() const;
    void SetProcessingTime();
    // A skill's new value, from either source; only the making-speed skill changes the time.
    void OnSkillUpgraded(int skillId, SkillSource source, float value);
    int WarehouseCount() const { return outputStorage ? outputStorage->Count() : 0; }
    bool IsOutputEmpty() const { return WarehouseCount() == 0; }
    void SetItemPriceMultiple(int multiple) { itemPriceMul = multiple; }
    int GetItemPriceMultiple() const { return itemPriceMul; }

    // [SECTION] IBuildable
    BuildableObject* GetBuild() override;
    void InitBuild() override;
    void OnUpgrade(int level) override;
    // [SECTION] ILockObj
    void Unlock() override { SetUnlock(true); }
    void SetUnlock(bool unlock) override;
    void SetLockLevel(int /*levelReq*/) override {}
    bool IsUnlocked() const override { return _isUnlocked; }

    // The dialog's answers; another build's are ignored.
    void OnBuildSelectComplete(int buildID, int configIdx);
    void OnMaxBuildSelectComplete(int buildID, int configIdx);
    // Whether the step that reached `level` ends in an appearance choice.
    bool IsSelectLevel(int level);

    static void Reflect(engine::Fields<ProcessingTable>& f) { ReflectBase(f); }
    template <class T>
    static void ReflectBase(engine::Fields<T>& f);

protected:
    void SetStorages();
    void ShowLevel(int level, bool anim);
    // Aims the camera at the table, then opens the build-choice dialog for the level (or the extra one).
    void OpenChoice(int level, bool isMax);
    void TakeInputs();
    void StartFilling();
    void StorageStore();
    engine::Transform& Point() const;

    std::vector<engine::Ref<engine::SceneObject>> processingItems_;
    engine::Ref<BuildableObject> _build;
    bool _isUnlocked = false;
    engine::RoutineHandle cycle_;
    engine::Ref<BuildableObject> listenedSpot_;
};

class ProcessingTable_Choose : public ProcessingTable {
public:
    engine::Ref<engine::SceneObject> visiable_All;  // held for the designer

    void InitBuild() override;

    static void Reflect(engine::Fields<ProcessingTable_Choose>& f) {
        ReflectBase(f);
        f.Field("visiable_All", &ProcessingTable_Choose::visiable_All);
    }
};

template <class T>
void ProcessingTable::ReflectBase(engine::Fields<T>& f) {
    f.Field("inputItemType", &ProcessingTable::inputItemType)
        .Field("inputStorage", &ProcessingTable::inputStorage)
        .Field("inputItemTypes", &ProcessingTable::inputItemTypes)
        .Field("inputStorages", &ProcessingTable::inputStorages)
        .Field("outputItemType", &ProcessingTable::outputItemType)
        .Field("outputStorage", &ProcessingTable::outputStorage)
        .Field("processingPoint", &ProcessingTable::processingPoint)
        .Field("customerRushRate", &ProcessingTable::customerRushRate)
        .Field("filling", &ProcessingTable::filling)
        .Field("vfx_Smoke", &ProcessingTable::vfx_Smoke)
        .Field("visiable", &ProcessingTable::visiable)
        .Field("costLabel", &ProcessingTable::costLabel)
        .Field("inputCapacity", &ProcessingTable::inputCapacity)
        .Field("outPutCapacity", &ProcessingTable::outPutCapacity)
        .Field("processingTimes", &ProcessingTable::processingTimes)
        .Field("selectBuild", &ProcessingTable::selectBuild);
}
