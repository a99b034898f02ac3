#pragma once
// One stack of a counter: the items of one type that customers take. Restocked by the counter's
// restock timer, never by hand.
#include "game/stations/ItemType.h"
#include "game/stations/Storage.h"

class CounterStorage : public Storage {
public:
    ItemType itemType = ItemType::NULL_;

    ItemType GetItemType() const { return itemType; }
    // Capacity first.
    void Init(int capacity, ItemType type);
    // Stacks the item at the summed height of the items below and flies it there.
    void Store(engine::SceneObject* itemObj) override;

    static void Reflect(engine::Fields<CounterStorage>& f);
};
