/*
 * Serves recycle requests by popping the top slot of the entity's storage, lowering its type count
 * and flying the item to the requested point. Both request records are consumed before the storage
 * is looked at, so each request gets a single attempt. The landing callback then runs the
 * request's actions and hands the item back.
 */
#include "game/simulation/WithdrawToRecycleSystem.h"

#include <utility>

#include "engine/ecs/World.h"
#include "game/framework/Managers.h"
#include "game/simulation/ItemFlowComponents.h"
#include "game/simulation/LinkComponents.h"
#include "game/simulation/TagComponents.h"
#include "game/stations/Item.h"
#include "game/stations/Storage.h"
#include "game/stations/StorageItemMoveHandle.h"

namespace Project::GamePlay::Ecs {

void WithdrawToRecycleSystem::Init(engine::ecs::World& world) {
    recycles_ = &world.Filter<engine::ecs::Inc<StorageComponent, ItemGive, ItemRecycle>>();
    RunsOn(*recycles_);
}

void WithdrawToRecycleSystem::Run(engine::ecs::World& world) {
    for (int entity : *recycles_) {
        ItemRecycle* request = world.TryGet<ItemRecycle>(entity);
        if (!request || !world.Has<ItemGive>(entity)) continue;
        // Both values are taken out before the deletes below, which end the record that request
        // points to.
        std::function<void()> onItemRecycle = std::move(request->onItemRecycle);
        engine::Transform* point = request->recyclePoint.Get();
        world.Delete<ItemGive>(entity);
        world.Delete<ItemRecycle>(entity);

        ::Storage* storage = world.Get<StorageComponent>(entity).storage.Get();
        // With no storage or no slot the request ends here, and its callback is dropped without
        // running.
        if (!storage || storage->Slots().empty()) continue;
        std::shared_ptr<Slot> top = storage->Slots().back();
        storage->Slots().pop_back();
        Item* item = top->item.Get();
        if (!item) continue;
        if (SlotsDic* counts = world.TryGet<SlotsDic>(entity); counts && counts->slotsDic) {
            auto it = counts->slotsDic->find(item->itemType);
            // A count going from 1 to 0 erases the entry, so a type missing from the map means
            // none are held.
            if (it != counts->slotsDic->end() && --it->second <= 0) counts->slotsDic->erase(it);
        }
        engine::SceneObject& object = item->Owner();
        engine::Ref<engine::SceneObject> thrown(&object);
        auto land = [thrown, onItemRecycle = std::move(onItemRecycle)] {
            // The actions run while the item may still exist; the Ref is tested afterwards because
            // the object can end during the flight or in the callback.
            if (onItemRecycle) onItemRecycle();
            if (engine::SceneObject* o = thrown.Get()) Managers::Resource().Destory(*o);
        };
        // Without a point to fly to, the item lands where it is.
        const engine::Vec3 to = point ? point->Position() : object.GetTransform().Position();
        StorageItemMoveHandle::FlyToPosition(object, to, engine::Quat::Identity(), 0.4f, 1.0f, std::move(land));
    }
}

}  // namespace Project::GamePlay::Ecs
