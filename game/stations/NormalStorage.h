#pragma once
// The configurable station storage: a stack, or items on the fixed poses of a StorageConfig. The
// player hands items over while standing in its volume, through the giving or taking behaviour on
// the same object.
//
// A storage counts as full once it cannot take another item: a stack at capacity or above, a posed
// storage at capacity or without a free or addable pose. So a storage that reports room never
// destroys what it is given.
#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "game/stations/IPlayerGiving.h"
#include "game/stations/IPlayerTaking.h"
#include "game/stations/SingleItemStorage.h"
#include "game/stations/StorageConfig.h"
#include "game/stations/StorageItemMoveHandle.h"

namespace engine {
class Collider;
}

enum class StorageEffectType { Taking = 0, Giving = 1 };
enum class StorageItemPlaceType { Stack = 0, Config = 1 };

class NormalStorage : public SingleItemStorage {
public:
    StorageEffectType effectType = StorageEffectType::Taking;
    IPlayerTaking* playerTaking = nullptr;  // found on this object when it wakes
    IPlayerGiving* playerGiving = nullptr;
    StorageItemPlaceType storagePlaceType = StorageItemPlaceType::Stack;
    std::shared_ptr<const StorageConfig> storageConfig;  // read from a designer asset by path
    StorageItemMoveHandle::EffectType storeEffectType = StorageItemMoveHandle::EffectType::InstantiateInTarget;
    engine::Ref<engine::SceneObject> assistantPoint;

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    virtual bool IsInit() const { return isInit_; }
    virtual void SetIsInit(bool value) { isInit_ = value; }
    bool IsConfigStoragePlaceType() const { return storagePlaceType == StorageItemPlaceType::Config; }
    bool IsEnable() const { return maxCapacity > 0; }

    int Count() const override;
    bool IsFull() const override;
    bool IsEmpty() const override { return Count() <= 0; }
    // Stack: type and capacity, the stored items stay. Posed: a fresh slot list from the poses whose
    // filled places are re-made as the new type.
    void Init(ItemType type, int capacity) override;
    // Posed storages only: exactly min(capacity, count) filled slots, without animation.
    void ResetAndSpawnItem(int spawnItemCount);
    void Store(engine::SceneObject* itemObj) override;
    engine::SceneObject* Withdraw() override;
    void Clear() override;
    engine::Transform* GetAssistPoint() override;
    void StoreInSlot(engine::SceneObject& itemObj, const std::shared_ptr<Slot>& slot, engine::Transform& parent,
                     StorageItemMoveHandle::EffectType effect);

    // The player's arrival and departure as the trigger reports them.
    void PlayerEntered(const PlayerHands& hands);
    void PlayerLeft(const PlayerHands& hands);

    static void Reflect(engine::Fields<NormalStorage>& f);

private:
    int PoseCount() const;
    // A slot without an item, appending one from the next pose when there is room; null when none.
    std::shared_ptr<Slot> FreeSlot();

    bool isInit_ = true;
};
