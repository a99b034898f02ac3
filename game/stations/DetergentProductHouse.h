#pragma once
// The detergent house: from build level 1, while unlocked, it makes detergent on the timed cycle into
// its product storage; the player carries it to the receive storage, from which one cleaner's supply
// is drawn (BarCleanerRequestHandler). Capacities and times are per build level.
#include <memory>
#include <vector>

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
#include "game/stations/DetergentProductStorage.h"

namespace engine {
class Collider;
}

class DetergentProductHouse : public engine::Component, public IBuildable, public ILockObj {
public:
    ItemType itemType = ItemType::Detergent;
    engine::Ref<DetergentProductStorage> productStorage;
    std::shared_ptr<const StorageConfig> productStorageConfig;
    engine::Ref<engine::SceneObject> productStorageHalo;
    engine::Ref<DetergentProductStorage> reciveStorage;
    std::shared_ptr<const StorageConfig> reciveConfig;
    std::vector<engine::Ref<engine::SceneObject>> HaloObjs;  // marker i shown while i is below the capacity
    engine::Ref<engine::SceneObject> aimArrow;               // shown when supply runs out
    std::vector<float> processingTimes;                      // seconds, per build level
    std::vector<int> capacitys;                              // per build level, from level 1
    engine::Ref<CostLabel> costLabel;
    engine::Ref<FillingObject> filling;
    engine::Ref<engine::SceneObject> visiable;
    engine::Ref<engine::SceneObject> obscaleVisiable;
    engine::Ref<engine::SceneObject> processingPoint;
    AttributeModifier<float> processingTime;
    bool isWorking = false;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    int Level() const;
    // Both storages at the level's capacity (capacitys at level − 1, clamped), and the markers.
    void InitStorages(int buildLevel);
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

    static void Reflect(engine::Fields<DetergentProductHouse>& f);

private:
    void StorageStore();

    engine::Ref<BuildableObject> _build;
    bool _isUnlocked = false;
    engine::RoutineHandle cycle_;
};
