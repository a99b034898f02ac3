/*
 * Carries out a one-shot request to empty a storage: the per-item counts are cleared, the items in
 * the slots are given back, and then whatever still hangs under the base point follows. The order
 * matters, since the last sweep collects only the children that the slot pass has left behind.
 */
#include "game/simulation/ClearStorageSystem.h"

#include <vector>

#include "engine/ecs/World.h"
#include "game/framework/Managers.h"
#include "game/simulation/ItemFlowComponents.h"
#include "game/simulation/LinkComponents.h"
#include "game/simulation/TagComponents.h"
#include "game/stations/Item.h"
#include "game/stations/Storage.h"

namespace Project::GamePlay::Ecs {

void ClearStorageSystem::Init(engine::ecs::World& world) {
    clears_ = &world.Filter<engine::ecs::Inc<StorageComponent, ClearStorage>>();
    RunsOn(*clears_);
}

void ClearStorageSystem::Run(engine::ecs::World& world) {
    for (int entity : *clears_) {
        if (!world.Has<ClearStorage>(entity)) continue;
        // Removed before the storage link is checked, so a request on an entity without a storage
        // is used up as well.
        world.Delete<ClearStorage>(entity);
        ::Storage* storage = world.Get<StorageComponent>(entity).storage.Get();
        // The counts are a separate record of the content and have to be emptied along with the
        // slots.
        if (SlotsDic* counts = world.TryGet<SlotsDic>(entity); counts && counts->slotsDic) counts->slotsDic->clear();
        if (!storage) continue;
        for (auto& slot : storage->Slots())
            if (Item* item = slot->item.Get()) Managers::Resource().Destory(item->Owner());
        // The slots still refer to items that have just been given back, so they are dropped at
        // once.
        storage->Slots().clear();
        // Parking moves a child away, so the children are collected before any is freed.
        engine::SceneObject& base = storage->BasePoint().Owner();
        std::vector<engine::Ref<engine::SceneObject>> children;
        for (size_t i = 0; i < base.ChildCount(); ++i) children.emplace_back(&base.GetChild(i));
        // Freeing one child may remove or move another. The Ref and the parent check skip those
        // that are no longer under this base.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (engine::SceneObject* child = it->Get(); child && child->Parent() == &base)
                Managers::Resource().Destory(*child);
    }
}

}  // namespace Project::GamePlay::Ecs
