#pragma once
// Operations over a station's storage that is either one single-item storage or a storage group,
// chosen by a flag (the group when it is set). A group stores into and withdraws from a random
// member that can. A missing storage counts as empty and full, so nothing moves through it.
#include "engine/core/SceneObject.h"
#include "game/stations/ItemType.h"
#include "game/stations/SingleItemStorage.h"
#include "game/stations/SingleStorageGroup.h"

namespace StorageChooseHelper {

bool IsStorageEmpty(const SingleItemStorage* storage, const SingleStorageGroup* group, bool useGroup);
bool IsStorageFull(const SingleItemStorage* storage, const SingleStorageGroup* group, bool useGroup);
// Null when nothing came out.
engine::SceneObject* WithDraw(SingleItemStorage* storage, SingleStorageGroup* group, bool useGroup);
void Store(engine::SceneObject* item, SingleItemStorage* storage, SingleStorageGroup* group, bool useGroup);
void Init(ItemType itemType, int capacity, SingleItemStorage* storage, SingleStorageGroup* group, bool useGroup);
ItemType GetItemType(const SingleItemStorage* storage, const SingleStorageGroup* group, bool useGroup);

}  // namespace StorageChooseHelper
