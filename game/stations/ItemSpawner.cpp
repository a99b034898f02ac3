/*
 * Creates items on demand under the spawn root, or under the spawner itself when no root is set.
 */
#include "game/stations/ItemSpawner.h"

#include "engine/log/Log.h"
#include "game/framework/Managers.h"
#include "game/stations/Item.h"

Item* ItemSpawner::Spawn(ItemType type) {
    engine::SceneObject* root = spawnRoot ? spawnRoot.Get() : &Owner();
    engine::SceneObject& made = Managers::Resource().Create("Item/" + ItemTypeName(type), root);
    made.GetTransform().SetLocalPosition(engine::Vec3::Zero());
    Item* item = made.TryGetComponent<Item>();
    // A template without an Item component is logged and its object destroyed, so the caller gets
    // null and no stray object remains.
    if (!item) {
        engine::Log::Error("ItemSpawner " + Owner().Name() + ": Item/" + ItemTypeName(type) + " has no Item");
        Managers::Resource().Destory(made);
    }
    return item;
}
