#pragma once
// A factory module over a station storage: accepts while the storage has room, outputs its top item.
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "game/stations/FactoryItemModuleBase.h"
#include "game/stations/NormalStorage.h"

class ItemNormalStorage : public FactoryItemModuleBase {
public:
    engine::Ref<NormalStorage> normalStorage;

    bool CanAcceptItem() override { return normalStorage && !normalStorage->IsFull(); }
    void AcceptItem(Item* item) override;
    bool CanOutputItem() override { return normalStorage && !normalStorage->IsEmpty(); }
    Item* OutputItem() override;
    void Init(ItemType itemType, int maxCapacity) {
        if (normalStorage) normalStorage->Init(itemType, maxCapacity);
    }

    static void Reflect(engine::Fields<ItemNormalStorage>& f) {
        f.Field("normalStorage", &ItemNormalStorage::normalStorage);
    }
};
