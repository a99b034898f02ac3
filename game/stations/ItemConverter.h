#pragma once
// A factory module that turns every input item into inputItemPerConvertCount output items, handed
// out one at a time from its output spawner.
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "game/stations/FactoryItemModuleBase.h"
#include "game/stations/ItemSpawner.h"

class ItemConverter : public FactoryItemModuleBase {
public:
    int inputItemPerConvertCount = 20;
    int outputItemCount = 0;
    // Off: the converter offers output even with nothing converted (a free source).
    bool needOutputItemCount = true;
    engine::Ref<ItemSpawner> outputSpawner;

    bool CanAcceptItem() override { return true; }
    void AcceptItem(Item* item) override;
    // Only when an item can really come out: a count to take and a spawner to make it.
    bool CanOutputItem() override;
    Item* OutputItem() override;

    static void Reflect(engine::Fields<ItemConverter>& f) {
        f.Field("inputItemPerConvertCount", &ItemConverter::inputItemPerConvertCount)
            .Field("outputItemCount", &ItemConverter::outputItemCount)
            .Field("needOutputItemCount", &ItemConverter::needOutputItemCount)
            .Field("outputSpawner", &ItemConverter::outputSpawner);
    }
};
