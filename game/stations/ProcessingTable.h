#pragma once
// A processing table at a build spot: from build level 1 it takes one item from each of its input
// stacks, cooks them for the level's time and stacks one output item carrying the table's level and
// price multiple. The chef making-speed skill (10006) from the per-restaurant skills and the skill tree
// shortens the time.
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

    void Start() override;
    void Update() override;
    // Hears the per-restaurant skill announcements while active.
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

    static void Reflect(engine::Fields<ProcessingTable>& f);

private:
    void SetStorages();
    void ShowLevel(int level, bool anim);
    void TakeInputs();
    void StartFilling();
    void StorageStore();
    engine::Transform& Point() const;

    std::vector<engine::Ref<engine::SceneObject>> processingItems_;
    engine::Ref<BuildableObject> _build;
    bool _isUnlocked = false;
    engine::RoutineHandle cycle_;
};
