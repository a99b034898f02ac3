/*
 * Gives the shared storage stack an item type and a capacity, and hands stored objects to the base
 * stacking, ignoring null.
 */
#include "game/stations/CounterStorage.h"

#include <memory>

#include "game/stations/Item.h"

void CounterStorage::Init(int capacity, ItemType type) {
    itemType = type;
    maxCapacity = capacity;
}

void CounterStorage::Store(engine::SceneObject* itemObj) {
    if (!itemObj) return;
    StackStore(*itemObj);
}


void CounterStorage::Reflect(engine::Fields<CounterStorage>& f) {
    ReflectStorage(f);
    f.Field("itemType", &CounterStorage::itemType);
}
