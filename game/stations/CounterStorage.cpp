#include "game/stations/CounterStorage.h"

#include <memory>

#include "game/stations/Item.h"
#include "game/stations/StorageItemMoveHandle.h"

void CounterStorage::Init(int capacity, ItemType type) {
    itemType = type;
    maxCapacity = capacity;
}

void CounterStorage::Store(engine::SceneObject* itemObj) {
    if (!itemObj) return;
    const float y = StackHeight();
    auto slot = std::make_shared<Slot>();
    slot->coord = {0, Count(), 0};
    slot->initialLocalPos = {0, y, 0};
    slot->adjustedLocalPos = {0, y, 0};
    slot->item.Reset(itemObj->TryGetComponent<Item>());
    slots.push_back(slot);
    StorageItemMoveHandle::PositionFlyToTarget(*itemObj, slot, BasePoint());
}

engine::SceneObject* CounterStorage::Withdraw() {
    if (slots.empty()) return nullptr;
    std::shared_ptr<Slot> top = slots.back();
    slots.pop_back();
    Item* item = top->item.Get();
    return item ? &item->Owner() : nullptr;
}

void CounterStorage::Reflect(engine::Fields<CounterStorage>& f) {
    ReflectStorage(f);
    f.Field("itemType", &CounterStorage::itemType);
}
