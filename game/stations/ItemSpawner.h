#pragma once
// A factory module that makes a new item of its type whenever asked.
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "game/stations/FactoryItemModuleBase.h"
#include "game/stations/ItemType.h"

class ItemSpawner : public FactoryItemModuleBase {
public:
    engine::Ref<engine::SceneObject> spawnRoot;
    ItemType spawnItemType = ItemType::NULL_;

    bool CanOutputItem() override { return true; }
    Item* OutputItem() override { return Spawn(spawnItemType); }
    // A new item from "Item/" + the type's name at the spawn root's origin, parented to it.
    Item* Spawn(ItemType type);

    static void Reflect(engine::Fields<ItemSpawner>& f) {
        f.Field("spawnRoot", &ItemSpawner::spawnRoot).Field("spawnItemType", &ItemSpawner::spawnItemType);
    }
};
