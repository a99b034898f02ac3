#pragma once
// The multi-chef kitchen: from build level 1 its chefs (chef i works while i is below the level) take
// one input item each from the kitchen's input storage or storage group and cook it into their own
// outputs. Chefs earlier in the list are served first when input is short. Cook time and capacities
// come from the per-level arrays of the NPC configuration.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "game/progression/BuildableObject.h"
#include "game/progression/CostLabel.h"
#include "game/progression/IBuildable.h"
#include "game/progression/ILockObj.h"
#include "game/stations/ItemType.h"
#include "game/stations/ProcessingChef.h"
#include "game/stations/SingleItemStorage.h"
#include "game/stations/SingleStorageGroup.h"

class ChefTable_Mutiple : public engine::Component, public IBuildable, public ILockObj {
public:
    bool IsMutipleInputStorage = false;
    ItemType inputItemType = ItemType::NULL_;
    engine::Ref<SingleItemStorage> inputStorage;
    engine::Ref<SingleStorageGroup> inputStorageGroup;
    ItemType outputItemType = ItemType::NULL_;
    std::vector<engine::Ref<ProcessingChef>> processingChefList;
    engine::Ref<CostLabel> costLabel;
    engine::Ref<engine::SceneObject> visiable;      // shown while unlocked
    engine::Ref<engine::SceneObject> chefVisiable;  // shown from build level 1

    void Update() override;

    int Level() const;
    void SetProcessingTime();
    void InitProcessingChefs();
    void InitInputStorages();

    // [SECTION] IBuildable
    BuildableObject* GetBuild() override;
    void InitBuild() override;
    void OnUpgrade(int level) override;
    // [SECTION] ILockObj
    void Unlock() override;
    void SetUnlock(bool unlock) override;
    void SetLockLevel(int /*levelReq*/) override {}
    bool IsUnlocked() const override { return _isUnlocked; }

    static void Reflect(engine::Fields<ChefTable_Mutiple>& f);

private:
    void Setup();

    engine::Ref<BuildableObject> _build;
    bool _isUnlocked = false;
};
