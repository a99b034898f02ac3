#pragma once
// The poses of a storage that places its items on fixed spots (a designer asset).
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Reflection.h"

struct ItemPosition {
    engine::Vec3 localPos{};
    engine::Quat localRotation = engine::Quat::Identity();

    static void Reflect(engine::Fields<ItemPosition>& f) {
        f.Field("localPos", &ItemPosition::localPos).Field("localRotation", &ItemPosition::localRotation);
    }
};

class StorageConfig {
public:
    int Capacity = 0;  // the number of poses used
    std::vector<ItemPosition> offsets;

    static void Reflect(engine::Fields<StorageConfig>& f) {
        f.Field("Capacity", &StorageConfig::Capacity).Field("offsets", &StorageConfig::offsets);
    }
};
