#pragma once
// A storage on the fixed poses of a storage configuration: one slot per pose whatever its capacity,
// filled from the first empty slot. Full at exactly its capacity. The player takes from it or gives
// to it while standing in its volume, through the behaviour on the same object.
#include <memory>

#include "engine/data/Reflection.h"
#include "game/stations/IPlayerGiving.h"
#include "game/stations/IPlayerTaking.h"
#include "game/stations/ItemType.h"
#include "game/stations/Storage.h"
#include "game/stations/StorageConfig.h"

namespace engine {
class Collider;
}

class DetergentProductStorage : public Storage {
public:
    bool IsTaking = false;
    bool IsGiving = false;
    IPlayerTaking* playerTaking = nullptr;  // found on this object when it wakes
    IPlayerGiving* playerGiving = nullptr;
    std::shared_ptr<const StorageConfig> storageConfig;
    ItemType itemType = ItemType::NULL_;

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    int Count() const override;
    bool IsFull() const override { return Count() == maxCapacity; }
    bool IsEmpty() const override { return Count() <= 0; }
    // Into the first empty slot, growing in; destroyed when no slot is empty.
    void Store(engine::SceneObject* itemObj) override;
    // The first filled slot's item; null when nothing is stored.
    engine::SceneObject* Withdraw() override;
    bool IsActive() const { return maxCapacity > 0; }
    bool IsInit() const { return isInit_; }
    // A slot per pose; the filled places stay filled, their items made afresh.
    void Init(std::shared_ptr<const StorageConfig> config, ItemType type, int capacity);

    static void Reflect(engine::Fields<DetergentProductStorage>& f);

private:
    bool isInit_ = false;
};
