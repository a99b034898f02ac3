/*
 * Moves food to waiting customers or watches it arrive, and marks WaitFood when they have it. For
 * counter customers, TryFulfillCustomerNeeds goes through the needs one type at a time and
 * withdraws from the counter's storages; a Fill on the counter entity then calls back to set
 * isFullFillFood. Table orders withdraw nothing here: RunTableOrders sets up a bubble once, then
 * checks the chair in each run. isStart therefore means food complete and bar started on the first
 * path, but only bubble set up on the second.
 */
#include "game/simulation/WaitFoodSystem.h"

#include <algorithm>
#include <vector>

#include "engine/ecs/World.h"
#include "game/framework/Data.h"
#include "game/framework/EventCenter.h"
#include "game/framework/ItemRecordDataModel.h"
#include "game/simulation/Components.h"
#include "game/simulation/Customer_EatIn.h"
#include "game/simulation/FoodWorld.h"
#include "game/stations/Counter_Marvok.h"
#include "game/stations/EatInChair.h"
#include "game/stations/EatInTable.h"
#include "game/stations/NeedBubble_Multiple.h"

namespace Project::GamePlay::Ecs {

namespace {
// With the speed below, the bar takes 1.5 / 3 = 0.5 seconds.
constexpr float kCounterFillTime = 1.5f;  // seconds at speed 1
constexpr float kCounterFillSpeed = 3.0f;
}  // namespace

void WaitFoodSystem::Init(engine::ecs::World& world) {
    counterCustomers_ = &world.Filter<engine::ecs::Inc<Customer, WaitFood, InLine>, engine::ecs::Exc<TableOrder>>();
    aloneOrders_ = &world.Filter<engine::ecs::Inc<Customer, WaitFood, TableOrder>, engine::ecs::Exc<WaitOtherCustomer>>();
    togetherOrders_ = &world.Filter<engine::ecs::Inc<Customer, WaitFood, TableOrder, WaitOtherCustomer>>();
    RunsOn(*counterCustomers_);
    RunsOn(*aloneOrders_);
    RunsOn(*togetherOrders_);
}

// Can return less than amount, because the storage may run empty or hold slots whose item is gone.
// Callers must subtract the returned number, not the one they asked for.
int WaitFoodSystem::WithdrawItems(EatInSystem::Customer_EatIn& customer, Storage& storage, ItemType type, int amount) {
    int moved = 0;
    while (moved < amount && !storage.IsEmpty()) {
        // A slot whose item was destroyed is dropped and does not count.
        const int before = storage.Count();
        engine::SceneObject* item = storage.Withdraw();
        if (!item) {
            // Without this check a storage that returns nothing and keeps its count would loop
            // forever.
            if (storage.Count() >= before) break;  // nothing was dropped: no progress to be made
            continue;
        }
        ++moved;
        if (Carrier* carrier = customer.carrier.Get()) carrier->Store(item);
        // Recorded at once, so that the next run does not withdraw the same need again while the
        // item is on its way to the carrier.
        customer.AddTaken(type, 1);
        Data::ItemRecordData().AddItemSellCount(type, 1);
        EventCenter::Invoke("OnSellItem", type);
    }
    return moved;
}

bool WaitFoodSystem::TrySatisfyNeedFromCounter(EatInSystem::Customer_EatIn& customer, ItemType type, int count,
                                               Counter_Marvok& counter) {
    // The carrier's own count lags behind items still flying to it; what was taken counts at once.
    const Carrier* carrier = customer.carrier.Get();
    // With a need of 3, a carrier showing 1 and 2 already taken, held is 2 and one more item is
    // withdrawn.
    const int held = std::max(carrier ? carrier->CountOf(type) : 0, customer.TakenCount(type));
    int remaining = count - held;
    if (remaining <= 0) return true;
    for (const auto& ref : counter.storages) {
        CounterStorage* storage = ref.Get();
        if (!storage || storage->GetItemType() != type || storage->IsEmpty()) continue;
        // Count can include slots whose item is gone: with 3 slots and one of them dead, take is 3
        // but only 2 are moved, and the search goes on in the next storage.
        const int take = std::min(remaining, storage->Count());
        remaining -= WithdrawItems(customer, *storage, type, take);
        if (remaining <= 0) return true;
    }
    return false;
}

// Stops at the first type that cannot be covered, so later types wait for it. What was withdrawn
// so far stays with the customer, and the next run asks only for the rest. An empty need list
// succeeds at once.
bool WaitFoodSystem::TryFulfillCustomerNeeds(engine::ecs::World& world, int entityId) {
    auto* customer = world.Get<Customer>(entityId).customer.Get();
    Counter_Marvok* counter = world.Get<Counter>(world.Get<InLine>(entityId).lineUpId).counter.Get();
    if (!customer || !counter) return false;
    // A copy, because each sale raises an event during the loop and a change to needDic there must
    // not invalidate the iteration.
    const auto needs = customer->needDic;
    for (const auto& [type, count] : needs)
        if (!TrySatisfyNeedFromCounter(*customer, type, count, *counter)) return false;
    return true;
}

bool WaitFoodSystem::ChairHoldsNeeds(const EatInSystem::Customer_EatIn& customer, const EatInSystem::EatInChair& chair) {
    return std::none_of(customer.needDic.begin(), customer.needDic.end(),
                        [&chair](const auto& need) { return chair.FoodIsNotEnough(need); });
}

void WaitFoodSystem::Run(engine::ecs::World& world) {
    RunCounterCustomers(world);
    RunTableOrders(world, *aloneOrders_, false);
    RunTableOrders(world, *togetherOrders_, true);
}

void WaitFoodSystem::RunCounterCustomers(engine::ecs::World& world) {
    for (int entity : *counterCustomers_) {
        // Once the food is complete the bar must start only once; a second pass would reset its
        // timer.
        if (world.Get<WaitFood>(entity).isStart) continue;
        if (!TryFulfillCustomerNeeds(world, entity)) continue;
        world.Get<WaitFood>(entity).isStart = true;
        const int counterEntity = world.Get<InLine>(entity).lineUpId;
        Counter_Marvok* counter = world.Get<Counter>(counterEntity).counter.Get();
        // The counter's Fill may be left from an earlier customer, so each field used here is set
        // again, the timer included.
        Fill& fill = world.GetOrAdd<Fill>(counterEntity);
        fill.fillingObject = counter ? counter->fill : engine::Ref<FillingObject>{};
        fill.fillTime = kCounterFillTime;
        fill.multiplier = kCounterFillSpeed;
        fill.timer = 0;
        const engine::ecs::EntityHandle handle = world.Handle(entity);
        // The callback runs later, when the customer may have ended. It keeps a handle rather than
        // a bare id so that IsAlive can tell, and uses TryGet because WaitFood may have been
        // removed by then.
        fill.callback = [handle] {
            engine::ecs::World& w = *FoodWorld::Instance().world;
            if (!w.IsAlive(handle)) return;
            if (WaitFood* wait = w.TryGet<WaitFood>(handle.id)) wait->isFullFillFood = true;
        };
    }
}

void WaitFoodSystem::RunTableOrders(engine::ecs::World& world, engine::ecs::Filter& filter, bool together) {
    for (int entity : filter) {
        WaitFood& wait = world.Get<WaitFood>(entity);
        if (wait.isFullFillFood) continue;
        const EatInSystem::Customer_EatIn* customer = world.Get<Customer>(entity).customer.Get();
        EatInSystem::EatInChair* chair = world.Get<Chair>(entity).chair.Get();
        // Skipped before isStart is set, so the bubble is still set up once both references
        // resolve.
        if (!customer || !chair) continue;
        NeedBubble_Multiple* chairBubble = chair->NeedBubble();
        if (!wait.isStart) {
            wait.isStart = true;
            if (together) {
                if (EatInSystem::EatInTable* table = chair->GetTable()) {
                    table->UpdateTotalFoodNeeds();
                    if (NeedBubble_Multiple* tableBubble = table->tableNeedBubble.Get()) tableBubble->Show();
                }
            } else if (chairBubble) {
                std::vector<ItemType> types;
                std::vector<int> counts;
                for (const auto& [type, count] : customer->needDic) {
                    types.push_back(type);
                    counts.push_back(count);
                }
                chairBubble->Init(types, counts, NeedBubble_Multiple::ShowType::OnlyResidueCount);
                chairBubble->Show();
            }
        }
        // Checked in the same run as the setup, so a chair that already holds the food completes
        // the wait at once.
        if (!ChairHoldsNeeds(*customer, *chair)) continue;
        // Partners' table bubble is hidden by the partner check once all of them are served.
        if (!together && chairBubble) chairBubble->Hide();
        wait.isFullFillFood = true;
    }
}

}  // namespace Project::GamePlay::Ecs
