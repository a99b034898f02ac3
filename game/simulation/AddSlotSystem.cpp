/*
 * Takes one item per frame from each queue, gives it a slot at once and starts its flight; the
 * landing callback then fixes it to the stack. Because the slot exists before the item arrives,
 * the next item is stacked above it even while it is in the air.
 */
#include "game/simulation/AddSlotSystem.h"

#include <memory>

#include "engine/ecs/World.h"
#include "engine/log/Log.h"
#include "game/simulation/ItemFlowComponents.h"
#include "game/simulation/LinkComponents.h"
#include "game/stations/Item.h"
#include "game/stations/Storage.h"
#include "game/stations/StorageItemMoveHandle.h"

namespace Project::GamePlay::Ecs {

void AddSlotSystem::Init(engine::ecs::World& world) {
    receivers_ = &world.Filter<engine::ecs::Inc<StorageComponent, ItemRecive>>();
    RunsOn(*receivers_);
}

void AddSlotSystem::Run(engine::ecs::World& world) {
    for (int entity : *receivers_) {
        ItemRecive* queue = world.TryGet<ItemRecive>(entity);
        if (!queue || queue->IsEmpty()) continue;
        ::Storage* storage = world.Get<StorageComponent>(entity).storage.Get();
        engine::SceneObject* object = queue->Give();
        Item* item = object ? object->TryGetComponent<Item>() : nullptr;
        if (object && !item) engine::Log::Error("AddSlotSystem: '" + object->Name() + "' is not an item");
        if (storage && item) {
            // Read before the new slot is added, so it is the top of the stack as it stood.
            const float h = storage->StackHeight();
            auto slot = std::make_shared<Slot>();
            // The index is the slot count before the push: with three slots present the new one
            // gets 3.
            slot->coord = {0, static_cast<int>(storage->Slots().size()), 0};
            slot->initialLocalPos = {0, h, 0};
            slot->adjustedLocalPos = {0, h, 0};
            slot->item.Reset(item);
            storage->Slots().push_back(slot);
            // The per-type counts are optional; where they exist they must grow together with the
            // slots.
            if (SlotsDic* counts = world.TryGet<SlotsDic>(entity); counts && counts->slotsDic)
                ++(*counts->slotsDic)[item->itemType];

            engine::Transform& base = storage->BasePoint();
            engine::Ref<engine::SceneObject> baseObject(&base.Owner());
            engine::Ref<engine::SceneObject> landing(object);
            // The flight outlasts this call, so the callback holds references it can test. The
            // weak pointer does not keep alive a slot the storage has dropped.
            std::weak_ptr<Slot> placed = slot;
            StorageItemMoveHandle::FlyToTransform(*object, base, {0, h, 0}, 0.15f, 1.75f, [baseObject, landing, placed] {
                auto slot = placed.lock();
                engine::SceneObject* o = landing.Get();
                engine::SceneObject* b = baseObject.Get();
                // An emptied storage dropped the slot; the item has gone back to its pool with it.
                if (!slot || !o || !b) return;
                o->SetParent(b, true);
                // Set after the parent, because the position is relative to the base.
                o->GetTransform().SetLocalPosition(slot->initialLocalPos);
                o->GetTransform().SetLocalRotation(engine::Quat::Identity());
                slot->isStill = false;
            });
        }
        // Comes last because `queue` points into the component being deleted. Without it the
        // entity leaves the filter until items are queued again.
        if (queue->IsEmpty()) world.Delete<ItemRecive>(entity);
    }
}

}  // namespace Project::GamePlay::Ecs
