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

    // Adds one item when the storage has room; false when it has none (or no storage is set).
    bool AddOne();

    static void Reflect(engine::Fields<StorageRefiller>& f) {
        f.Field("storage", &StorageRefiller::storage).Field("interval", &StorageRefiller::interval);
    }
};
