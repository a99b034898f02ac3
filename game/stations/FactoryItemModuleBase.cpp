/*
 * Destroys the object that owns an accepted item, ignoring null.
 */
#include "game/stations/FactoryItemModuleBase.h"

#include "game/framework/Managers.h"
#include "game/stations/Item.h"

void FactoryItemModuleBase::AcceptItem(Item* item) {
    if (item) Managers::Resource().Destory(item->Owner());
}
