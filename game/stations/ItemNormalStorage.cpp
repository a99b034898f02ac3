/*
 * Adapts a station storage to the module interface; without a storage, accepted items are
 * destroyed by the base class and output is null.
 */
#include "game/stations/ItemNormalStorage.h"

#include "game/stations/Item.h"

void ItemNormalStorage::AcceptItem(Item* item) {
    if (!item) return;
    if (!normalStorage) {
        FactoryItemModuleBase::AcceptItem(item);
        return;
    }
    normalStorage->Store(&item->Owner());
}

Item* ItemNormalStorage::OutputItem() {
    if (!normalStorage) return nullptr;
    engine::SceneObject* object = normalStorage->Withdraw();
    return object ? object->TryGetComponent<Item>() : nullptr;
}
