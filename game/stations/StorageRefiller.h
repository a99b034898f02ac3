#pragma once
// Keeps a station storage stocked until the kitchens that cook for it are built: the storage is
// filled to capacity when the level starts, and then one fresh item of its type is added every
// `interval` seconds while it has room. Items are made from "Item/<type name>", pool first.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "game/stations/NormalStorage.h"

class StorageRefiller : public engine::Component {
public:
    engine::Ref<NormalStorage> storage;
    float interval = 0.5f;  // seconds between two added items
    float timer = 0;

    void Start() override;
    void Update() override;

    // Adds one item when the storage has room; false when it has none, no storage is set, or the
    // item template has no Item component (logged once with the template's file).
    bool AddOne();

    static void Reflect(engine::Fields<StorageRefiller>& f) {
        f.Field("storage", &StorageRefiller::storage).Field("interval", &StorageRefiller::interval);
    }

private:
    bool broken_ = false;  // the item template makes no item: refilling stops after one logged error
};
