/*
 * Forwards each operation to either a single storage or a group, as useGroup says. The pointer
 * that was not chosen is never looked at, so it may be null or stale in content without effect.
 */
#include "game/stations/StorageChooseHelper.h"

namespace StorageChooseHelper {

bool IsStorageEmpty(const SingleItemStorage* storage, const SingleStorageGroup* group, bool useGroup) {
    // A null choice answers true here and in IsStorageFull, which stops callers that test before
    // taking or storing.
    if (useGroup) return !group || group->IsEmpty();
    return !storage || storage->IsEmpty();
}

bool IsStorageFull(const SingleItemStorage* storage, const SingleStorageGroup* group, bool useGroup) {
    if (useGroup) return !group || group->IsFull();
    return !storage || storage->IsFull();
}

engine::SceneObject* WithDraw(SingleItemStorage* storage, SingleStorageGroup* group, bool useGroup) {
    // The index 0 is only a filler argument, since Random mode picks the member.
    if (useGroup) return group ? group->Withdraw(SingleStorageGroup::StorageMode::Random, 0) : nullptr;
    return storage ? storage->Withdraw() : nullptr;
}

void Store(engine::SceneObject* item, SingleItemStorage* storage, SingleStorageGroup* group, bool useGroup) {
    if (useGroup) {
        if (group) group->Store(item, SingleStorageGroup::StorageMode::Random, 0);
        return;
    }
    // Without a storage the item is left untouched with the caller.
    if (storage) storage->Store(item);
}

void Init(ItemType itemType, int capacity, SingleItemStorage* storage, SingleStorageGroup* group, bool useGroup) {
    if (useGroup) {
        if (group) group->Init(itemType, capacity);
        return;
    }
    if (storage) storage->Init(itemType, capacity);
}

ItemType GetItemType(const SingleItemStorage* storage, const SingleStorageGroup* group, bool useGroup) {
    if (useGroup) return group ? group->itemType : ItemType::NULL_;
    return storage ? storage->itemType : ItemType::NULL_;
}

}  // namespace StorageChooseHelper
