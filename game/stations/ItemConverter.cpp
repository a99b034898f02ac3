/*
 * Destroys each input and credits its outputs to a counter.
 */
#include "game/stations/ItemConverter.h"

void ItemConverter::AcceptItem(Item* item) {
    FactoryItemModuleBase::AcceptItem(item);
    outputItemCount += inputItemPerConvertCount;
}

bool ItemConverter::CanOutputItem() {
    if (!outputSpawner) return false;
    return !needOutputItemCount || outputItemCount > 0;
}

Item* ItemConverter::OutputItem() {
    // Checked before counting down, so a missing spawner costs no credit.
    if (!CanOutputItem()) return nullptr;
    if (needOutputItemCount) --outputItemCount;
    return outputSpawner->OutputItem();
}
