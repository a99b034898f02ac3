/*
 * Moves staff entities through collecting trash from tables or food from kitchens, with tag
 * records as the state. A go pass consumes GoTakeing, picks a target and starts the walk; the
 * matching take pass then schedules pick-ups through Wait, whose callback moves one item into the
 * front carrier. When the take ends, the tags are swapped for GoPutting, or for GoCleaning at a
 * table that is dirty but has no trash. Init has to store the filters before Run walks them.
 */
#include "game/simulation/GoTakeingSystem.h"

#include "engine/ecs/World.h"
#include "game/simulation/CustomerManager.h"
#include "game/simulation/LinkComponents.h"
#include "game/simulation/StaffLoopHelper.h"
#include "game/simulation/StationComponents.h"
#include "game/simulation/TagComponents.h"
#include "game/simulation/TimerComponents.h"
#include "game/stations/ChefTable.h"
#include "game/stations/Cleaner.h"
#include "game/stations/EatInTable.h"
#include "game/stations/TakeOutStorage.h"

namespace Project::GamePlay::Ecs {

using H = StaffLoopHelper;

void GoTakeingSystem::Init(engine::ecs::World& world) {
    using engine::ecs::Exc;
    using engine::ecs::Inc;
    first_ = &world.Filter<Inc<CleanerWorking, Cleaner, GoTakeing>, Exc<TableOrder>>();
    second_ = &world.Filter<Inc<CleanerWorking, Cleaner, TakeTrash, TargetTable>, Exc<TableOrder>>();
    waiterGo_ = &world.Filter<Inc<CleanerWorking, Cleaner, GoTakeing, TableOrder>>();
    waiterTake_ = &world.Filter<Inc<CleanerWorking, Cleaner, TakeFood, TargetChefTable, TableOrder>>();
    RunsOn(*first_);
    RunsOn(*second_);
    RunsOn(*waiterGo_);
    RunsOn(*waiterTake_);
}

void GoTakeingSystem::Run(engine::ecs::World& world) {
    for (int e : *first_) {
        EatInSystem::Cleaner* staff = H::Staff(world, e);
        if (!staff || !world.Has<GoTakeing>(e)) continue;
        // Consumed before the search, so a cleaner that finds no table goes to ShortRetry without
        // the tag.
        world.Delete<GoTakeing>(e);
        std::vector<EatInSystem::EatInTable*> own;
        for (const auto& t : staff->servingTables)
            if (t) own.push_back(t.Get());
        // With live tables of its own the cleaner looks among those alone; the service area counts
        // only when it has none.
        EatInSystem::EatInTable* table =
            own.empty() ? CustomerManager::GetNeedTakeTrashNearestTable(staff->Owner().GetTransform(), staff->serviceArea)
                        : CustomerManager::GetNeedTakeTrashNearestTable(staff->Owner().GetTransform(), &own);
        if (table && table->IsDirty() && table->HasTrash()) {
            world.GetOrAdd<TargetTable>(e).targetTable.Reset(table);
            H::Claim(*table, *staff);
            world.GetOrAdd<TakeTrash>(e);
            H::Walk(world, e, table->cleanerTrans ? *table->cleanerTrans : table->Owner(), false);
        } else {
            H::ShortRetry(world, e);
        }
    }
    for (int e : *second_) {
        EatInSystem::Cleaner* staff = H::Staff(world, e);
        const TargetTable* target = world.TryGet<TargetTable>(e);
        if (!staff || !target || !world.Has<TakeTrash>(e)) continue;
        EatInSystem::EatInTable* table = target->targetTable.Get();
        Carrier* front = staff->FrontCarrier();
        const bool trash = table && table->HasTrash();
        // Must come before the test below, which would also match a table without trash and send
        // the cleaner to put. TargetTable is kept here, while the exit to GoPutting deletes it.
        if (table && !trash && table->IsDirty()) {
            world.Delete<TakeTrash>(e);
            world.GetOrAdd<GoCleaning>(e);
            continue;
        }
        // With five pieces on the table and room for three, three pick-ups fill the stack and the
        // cleaner leaves; the other two stay on the table. A table or carrier that has gone ends
        // the take too.
        if (!trash || !front || front->IsFull()) {
            world.Delete<TakeTrash>(e);
            world.Delete<TargetTable>(e);
            world.GetOrAdd<GoPutting>(e);
            continue;
        }
        if (H::Busy(world, e)) continue;
        engine::ecs::World* w = &world;
        // The callback outlives this pass, so it holds Refs instead of raw pointers and tests them
        // when it runs; a table or carrier gone by then makes it do nothing.
        engine::Ref<EatInSystem::EatInTable> at(table);
        engine::Ref<Carrier> into(front);
        H::Wait(world, e, staff->FillingTime(), [w, at, into] {
            EatInSystem::EatInTableStorage* pile = at ? at->storage.Get() : nullptr;
            if (pile && into && !pile->IsEmpty())
                if (engine::SceneObject* item = pile->Withdraw()) into->Store(item);
            (void)w;
        });
    }
    // Waiters choose a kitchen by distance and area without looking at its stock; whether there is
    // food is asked in the take pass.
    for (int e : *waiterGo_) {
        EatInSystem::Cleaner* staff = H::Staff(world, e);
        if (!staff || !world.Has<GoTakeing>(e)) continue;
        world.Delete<GoTakeing>(e);
        ChefTable* kitchen = CustomerManager::GetNearestChefTable(staff->Owner().GetTransform(), staff->serviceArea);
        if (kitchen) {
            world.GetOrAdd<TargetChefTable>(e).targetChefTable.Reset(kitchen);
            world.GetOrAdd<TakeFood>(e);
            H::Walk(world, e, kitchen->CleanerPoint().Owner(), true);
        } else {
            H::ShortRetry(world, e);
        }
    }
    for (int e : *waiterTake_) {
        EatInSystem::Cleaner* staff = H::Staff(world, e);
        const TargetChefTable* target = world.TryGet<TargetChefTable>(e);
        if (!staff || !target || !world.Has<TakeFood>(e) || H::Busy(world, e)) continue;
        ChefTable* kitchen = target->targetChefTable.Get();
        TakeOutStorage* output = kitchen ? kitchen->storage.Get() : nullptr;
        // At a kitchen with no food the waiter stays in this phase: tag and target are untouched,
        // and the next run looks again.
        if (kitchen && (!output || output->IsEmpty())) continue;
        Carrier* front = staff->FrontCarrier();
        // A kitchen gone meanwhile ends the take as a full load does, so the waiter is not stuck.
        if (!kitchen || !front || front->IsFull()) {
            world.Delete<TakeFood>(e);
            world.Delete<TargetChefTable>(e);
            world.DeleteIfPresent<MoveToTarget>(e);
            world.GetOrAdd<GoPutting>(e);
            continue;
        }
        engine::Ref<ChefTable> from(kitchen);
        engine::Ref<Carrier> into(front);
        H::Wait(world, e, staff->FillingTime(), [from, into] {
            TakeOutStorage* storage = from ? from->storage.Get() : nullptr;
            // Stock and room are tested again because both may have changed since the wait was
            // set, for instance when another waiter took the last item. Testing before Withdraw
            // keeps an item from leaving the storage with no place to go.
            if (storage && into && !storage->IsEmpty() && !into->IsFull())
                if (engine::SceneObject* item = storage->Withdraw()) into->Store(item);
        });
    }
}

}  // namespace Project::GamePlay::Ecs
