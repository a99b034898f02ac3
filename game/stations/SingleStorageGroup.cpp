/*
 * Makes several storages usable as one: a caller names a member by index or lets the group draw
 * one at random. Random calls first gather the members that can serve, so a full or empty one is
 * not drawn while another would do. Refusals are logged and change nothing.
 */
#include "game/stations/SingleStorageGroup.h"

#include "engine/log/Log.h"
#include "game/stations/Designer.h"

// Null members are skipped, so a group with no usable member counts as full and, by IsEmpty, as
// empty too.
bool SingleStorageGroup::IsFull() const {
    for (auto& s : itemStorages)
        if (s && !s->IsFull()) return false;
    return true;
}

bool SingleStorageGroup::IsEmpty() const {
    for (auto& s : itemStorages)
        if (s && !s->IsEmpty()) return false;
    return true;
}

void SingleStorageGroup::Init(ItemType type, int capacity) {
    itemType = type;
    for (auto& s : itemStorages)
        if (s) s->Init(type, capacity);
}

// False also answers a bad index, so it does not prove that there is room.
bool SingleStorageGroup::IsStorageFull(int index) const {
    SingleItemStorage* s = Member(index);
    if (!s) {
        engine::Log::Info("指定索引无效。");
        return false;
    }
    return s->IsFull();
}

bool SingleStorageGroup::IsStorageEmpty(int index) const {
    SingleItemStorage* s = Member(index);
    if (!s) {
        engine::Log::Info("指定索引无效。");
        return false;
    }
    return s->IsEmpty();
}

engine::Transform* SingleStorageGroup::GetAssistantPoint(int index) const {
    SingleItemStorage* s = Member(index);
    if (!s) {
        engine::Log::Info("指定索引无效。");
        return nullptr;
    }
    return s->GetAssistPoint();
}

// Nothing is returned, so a caller can't tell from the call whether the item was taken; a refused
// item is left as it was. A Specific call with a bad index skips both branches and ends at the
// last log.
void SingleStorageGroup::Store(engine::SceneObject* itemObj, StorageMode mode, int specificStorageIndex) {
    if (mode == StorageMode::Specific && Member(specificStorageIndex)) {
        StoreToSpecificStorage(Member(specificStorageIndex), itemObj);
        return;
    }
    if (mode == StorageMode::Random) {
        std::vector<SingleItemStorage*> open;
        for (auto& s : itemStorages)
            if (s && !s->IsFull()) open.push_back(s.Get());
        if (open.empty()) {
            engine::Log::Info("所有存储已满，无法存放物品。");
            return;
        }
        // The draw is over the filtered list: with members 0 and 2 open, a drawn 1 means member 2.
        // The list can't be empty here.
        open[Designer::RandomIndex(static_cast<int>(open.size()))]->Store(itemObj);
        return;
    }
    engine::Log::Info("指定存储索引无效。");
}

// Membership is tested before the storage is used, which also turns away null.
void SingleStorageGroup::StoreToSpecificStorage(SingleItemStorage* storage, engine::SceneObject* itemObj) {
    if (!IsMember(storage)) {
        engine::Log::Info("指定存储不存在。");
        return;
    }
    if (storage->IsFull()) {
        engine::Log::Info("指定存储已满，无法存放物品。");
        return;
    }
    storage->Store(itemObj);
}

// Null means that nothing was taken, whether from a bad index or for lack of stock, so callers
// must check the result.
engine::SceneObject* SingleStorageGroup::Withdraw(StorageMode mode, int specificStorageIndex) {
    if (mode == StorageMode::Specific && Member(specificStorageIndex))
        return WithdrawFromSpecificStorage(Member(specificStorageIndex));
    if (mode == StorageMode::Random) {
        std::vector<SingleItemStorage*> stocked;
        for (auto& s : itemStorages)
            if (s && !s->IsEmpty()) stocked.push_back(s.Get());
        if (stocked.empty()) {
            engine::Log::Info("所有存储为空，无法拿取物品。");
            return nullptr;
        }
        return stocked[Designer::RandomIndex(static_cast<int>(stocked.size()))]->Withdraw();
    }
    engine::Log::Info("指定存储索引无效。");
    return nullptr;
}

engine::SceneObject* SingleStorageGroup::WithdrawFromSpecificStorage(SingleItemStorage* storage) {
    if (!IsMember(storage)) {
        engine::Log::Info("指定存储不存在。");
        return nullptr;
    }
    if (storage->IsEmpty()) {
        engine::Log::Info("指定存储为空，无法拿取物品。");
        return nullptr;
    }
    return storage->Withdraw();
}

// Members are cleared first, then dropped from the group. Afterwards indexes are invalid and a
// later Init reaches no storage until the list is filled again.
void SingleStorageGroup::Clear() {
    for (auto& s : itemStorages)
        if (s) s->Clear();
    itemStorages.clear();
}

// Null stands for both an index out of range and an unset entry, so callers need just one check.
SingleItemStorage* SingleStorageGroup::Member(int index) const {
    if (index < 0 || index >= static_cast<int>(itemStorages.size())) return nullptr;
    return itemStorages[index].Get();
}

bool SingleStorageGroup::IsMember(const SingleItemStorage* storage) const {
    if (!storage) return false;
    for (auto& s : itemStorages)
        if (s.Get() == storage) return true;
    return false;
}
