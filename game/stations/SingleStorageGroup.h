#pragma once
// A group of single-item storages of one type that stores into and withdraws from a chosen member
// or a random one that can.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "game/stations/ItemType.h"
#include "game/stations/SingleItemStorage.h"

class SingleStorageGroup : public engine::Component {
public:
    enum class StorageMode { Random = 0, Specific = 1 };

    ItemType itemType = ItemType::NULL_;
    std::vector<engine::Ref<SingleItemStorage>> itemStorages;

    // Every member full (or empty); a group without members is both.
    bool IsFull() const;
    bool IsEmpty() const;
    void Init(ItemType type, int capacity);
    // An index outside the members logs "指定索引无效。" and answers false (or null).
    bool IsStorageFull(int index) const;
    bool IsStorageEmpty(int index) const;
    engine::Transform* GetAssistantPoint(int index) const;
    // The item stays with the caller when nothing takes it.
    void Store(engine::SceneObject* itemObj, StorageMode mode, int specificStorageIndex);
    void StoreToSpecificStorage(SingleItemStorage* storage, engine::SceneObject* itemObj);
    engine::SceneObject* Withdraw(StorageMode mode, int specificStorageIndex);
    engine::SceneObject* WithdrawFromSpecificStorage(SingleItemStorage* storage);
    void Clear();

    static void Reflect(engine::Fields<SingleStorageGroup>& f) {
        f.Field("itemType", &SingleStorageGroup::itemType).Field("itemStorages", &SingleStorageGroup::itemStorages);
    }

private:
    SingleItemStorage* Member(int index) const;
    bool IsMember(const SingleItemStorage* storage) const;
};
