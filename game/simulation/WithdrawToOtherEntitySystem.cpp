/*
 * Carries out requests to hand one item from an entity's storage to another entity. The first loop
 * of Run gives the top item, the second the topmost item of a wanted type. Both lower the giver's
 * count through CountOut, pass the item on through HandTo and then delete the request components,
 * so each request gets a single attempt.
 */
#include "game/simulation/WithdrawToOtherEntitySystem.h"

#include "engine/ecs/World.h"
#include "engine/log/Log.h"
#include "game/framework/Data.h"
#include "game/framework/ItemRecordDataModel.h"
#include "game/framework/Managers.h"
#include "game/simulation/ItemFlowComponents.h"
#include "game/simulation/LinkComponents.h"
#include "game/simulation/TagComponents.h"
#include "game/stations/Item.h"
#include "game/stations/Storage.h"

namespace Project::GamePlay::Ecs {

namespace {

// Keeps the map free of zero entries: a count of 2 becomes 1, a count of 1 is erased. A type that
// is not listed is left alone.
void CountOut(engine::ecs::World& world, int entity, ItemType type) {
    SlotsDic* counts = world.TryGet<SlotsDic>(entity);
    if (!counts || !counts->slotsDic) return;
    auto it = counts->slotsDic->find(type);
    if (it != counts->slotsDic->end() && --it->second <= 0) counts->slotsDic->erase(it);
}

// The item must already be off the giver's slots, since it now goes either to the receiver or to
// the pool.
void HandTo(engine::ecs::World& world, engine::ecs::EntityHandle receiver, Item& item) {
    if (!world.IsAlive(receiver)) {
        engine::Log::Error("WithdrawToOtherEntitySystem: the receiving entity " + std::to_string(receiver.id) +
                           " has ended; '" + item.Owner().Name() + "' goes back to its pool");
        Managers::Resource().Destory(item.Owner());
        return;
    }
    world.GetOrAdd<ItemRecive>(receiver.id).Recive(&item.Owner());
}

}  // namespace

void WithdrawToOtherEntitySystem::Init(engine::ecs::World& world) {
    gives_ = &world.Filter<engine::ecs::Inc<StorageComponent, ItemGive, ItemToEntity>>();
    specificGives_ = &world.Filter<engine::ecs::Inc<StorageComponent, ItemSpecificGive, ItemToEntity>>();
    RunsOn(*gives_);
    RunsOn(*specificGives_);
}

void WithdrawToOtherEntitySystem::Run(engine::ecs::World& world) {
    for (int entity : *gives_) {
        const ItemToEntity* target = world.TryGet<ItemToEntity>(entity);
        if (!target || !world.Has<ItemGive>(entity)) continue;
        const engine::ecs::EntityHandle receiver = target->toEntityId;
        ::Storage* storage = world.Get<StorageComponent>(entity).storage.Get();
        // A request on an empty storage is never posted; one that is gets dropped.
        if (storage && !storage->Slots().empty()) {
            // The shared pointer keeps the slot alive after pop_back, so its item can still be
            // read. If that item is gone, the slot is dropped and nothing is handed over.
            std::shared_ptr<Slot> top = storage->Slots().back();
            storage->Slots().pop_back();
            if (Item* item = top->item.Get()) {
                CountOut(world, entity, item->itemType);
                HandTo(world, receiver, *item);
            }
        }
        // Deleted even when nothing was moved; otherwise the request would run again next time.
        world.Delete<ItemGive>(entity);
        world.Delete<ItemToEntity>(entity);
    }

    for (int entity : *specificGives_) {
        const ItemToEntity* target = world.TryGet<ItemToEntity>(entity);
        const ItemSpecificGive* wanted = world.TryGet<ItemSpecificGive>(entity);
        if (!target || !wanted) continue;
        const engine::ecs::EntityHandle receiver = target->toEntityId;
        const ItemType type = wanted->giveItemType;
        ::Storage* storage = world.Get<StorageComponent>(entity).storage.Get();
        static std::vector<std::shared_ptr<Slot>> none;
        auto& slots = storage ? storage->Slots() : none;
        // Runs from the back, which is the top, so the highest match is taken. An empty list
        // starts at -1 and skips the loop.
        for (int i = static_cast<int>(slots.size()) - 1; i >= 0; --i) {
            Item* item = slots[i]->item.Get();
            if (!item || item->itemType != type) continue;
            slots.erase(slots.begin() + i);
            // After the erase, index i holds the slot that was above the item. If slot 1 of 4 is
            // removed, the old slots 2 and 3 each move down by the item's height and one
            // coordinate, closing the gap.
            for (size_t above = i; above < slots.size(); ++above) {
                slots[above]->initialLocalPos.y -= item->height;
                slots[above]->coord.y -= 1;
            }
            CountOut(world, entity, type);
            Data::ItemRecordData().AddItemCarryCount(type, 1);
            HandTo(world, receiver, *item);
            break;
        }
        world.Delete<ItemSpecificGive>(entity);
        world.Delete<ItemToEntity>(entity);
    }
}

}  // namespace Project::GamePlay::Ecs
