/*
 * Seats waiting customers. Run passes each entity of its two filters to Wait, which returns early
 * if the customer already has a chair or the grass blocks seating, and otherwise searches for a
 * chair. The flags in WaitChair carry state between runs, so a refusal is counted once and the
 * no-seat bubble is shown once. TakeChair records a found chair in the entity's components and
 * joins the customer to it.
 */
#include "game/areaclean/InLoopGrassManager.h"
#include "game/areaclean/ZoneStats.h"
#include "game/simulation/WaitChairSystem.h"

#include "engine/ecs/World.h"
#include "game/simulation/Components.h"
#include "game/simulation/CustomerManager.h"
#include "game/simulation/Customer_EatIn.h"
#include "game/stations/EatInChair.h"
#include "game/stations/EatInTable.h"

namespace Project::GamePlay::Ecs {

namespace {

void AddSeatTag(engine::ecs::World& world, int entity, EatInSystem::TableState kind) {
    switch (kind) {
        case EatInSystem::TableState::Table: world.GetOrAdd<TableChair>(entity); break;
        case EatInSystem::TableState::DeckChair: world.GetOrAdd<DeckChair>(entity); break;
        case EatInSystem::TableState::PoolTable: world.GetOrAdd<PoolTableChair>(entity); break;
        case EatInSystem::TableState::InWaterTable: world.GetOrAdd<InWaterTableChair>(entity); break;
    }
}

}  // namespace

void WaitChairSystem::Init(engine::ecs::World& world) {
    bigEaters_ = &world.Filter<engine::ecs::Inc<Customer, WaitChair, FattyBoy>>();
    customers_ = &world.Filter<engine::ecs::Inc<Customer, WaitChair>, engine::ecs::Exc<FattyBoy>>();
    RunsOn(*bigEaters_);
    RunsOn(*customers_);
}

bool WaitChairSystem::GrassNeedCut() const {
    const InLoopGrassManager* grass = InLoopGrassManager::Instance();
    return grass && grass->grassNeedCut;
}

void WaitChairSystem::Run(engine::ecs::World& world) {
    for (int entity : *bigEaters_) Wait(world, entity, true);
    for (int entity : *customers_) Wait(world, entity, false);
}

void WaitChairSystem::Wait(engine::ecs::World& world, int entity, bool bigEater) {
    WaitChair& wait = world.Get<WaitChair>(entity);
    if (wait.chair) return;
    EatInSystem::Customer_EatIn* customer = world.Get<Customer>(entity).customer.Get();
    if (!customer) return;
    if (GrassNeedCut()) {
        // Counts one refusal per spell of long grass, however many runs it lasts; the bubble text
        // is set again in each of them.
        if (!wait.refusedForGrass) {
            wait.refusedForGrass = true;
            ZoneStats::Current().muchGrassRefusals += 1;
        }
        customer->ShowBubbleText(MuchGrassText);
        return;
    }
    // Cleared once the grass no longer blocks, so a later overgrowth counts as a new refusal.
    wait.refusedForGrass = false;
    ::Area area{};
    // area is an output of the search and is used only when a chair came back.
    EatInSystem::EatInChair* chair = CustomerManager::GetAvailableCleanChair(&customer->canSitAreas, area);
    wait.chair.Reset(chair);
    if (chair) {
        if (bigEater && !customer->Owner().ActiveSelf()) customer->Owner().SetActive(true);
        TakeChair(world, entity, *chair, area);
        return;
    }
    if (bigEater) {
        customer->Owner().SetActive(false);
    } else if (!wait.checkNoSeat) {
        wait.checkNoSeat = true;
        customer->ShowBubbleText(NoSeatText);
    }
}

// The entity's customer must exist: Wait has checked it, and it is dereferenced here without a
// test. A chair without a table still seats the customer, only without a seat tag.
void WaitChairSystem::TakeChair(engine::ecs::World& world, int entity, EatInSystem::EatInChair& chair, ::Area area) {
    world.GetOrAdd<AreaCom>(entity).area = area;
    world.GetOrAdd<Chair>(entity).chair.Reset(&chair);
    if (const EatInSystem::EatInTable* table = chair.GetTable()) AddSeatTag(world, entity, table->tableState);
    EatInSystem::Customer_EatIn* customer = world.Get<Customer>(entity).customer.Get();
    customer->HideBubble();
    chair.AddCustomer(*customer);
}

}  // namespace Project::GamePlay::Ecs
