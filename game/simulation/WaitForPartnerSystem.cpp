/*
 * Releases the customers of a table together, first to go on after sitting down and then to eat.
 * Run looks at each newly waiting entity once and asks its table whether everyone is ready; if so,
 * the table completes the wait for all its customers.
 */
#include "game/simulation/WaitForPartnerSystem.h"

#include "engine/ecs/World.h"
#include "game/simulation/Components.h"
#include "game/stations/EatInChair.h"
#include "game/stations/EatInTable.h"

namespace Project::GamePlay::Ecs {

namespace {

EatInSystem::EatInTable* TableOf(engine::ecs::World& world, int entityId) {
    EatInSystem::EatInChair* chair = world.Get<Chair>(entityId).chair.Get();
    return chair ? chair->GetTable() : nullptr;
}

}  // namespace

void WaitForPartnerSystem::Init(engine::ecs::World& world) {
    waitingToSit_ = &world.Filter<engine::ecs::Inc<Customer, Chair, WaitForPartnerToSitDown, TableOrder>>();
    waitingToEat_ = &world.Filter<engine::ecs::Inc<Customer, Chair, WaitForPartnerToEat, TableOrder>>();
    RunsOn(*waitingToSit_);
    RunsOn(*waitingToEat_);
}

void WaitForPartnerSystem::Run(engine::ecs::World& world) {
    for (int entity : *waitingToSit_) {
        WaitForPartnerToSitDown& wait = world.Get<WaitForPartnerToSitDown>(entity);
        if (wait.isStart) continue;
        // Set before the check and kept when it fails, so this entity does not ask again. With
        // four partners the first three checks fail and the fourth releases the table.
        wait.isStart = true;
        CheckPartnerIsSitDown(world, entity);
    }
    for (int entity : *waitingToEat_) {
        WaitForPartnerToEat& wait = world.Get<WaitForPartnerToEat>(entity);
        if (wait.isStart) continue;
        wait.isStart = true;
        CheckPartnerWaitToEat(world, entity);
    }
}

void WaitForPartnerSystem::CheckPartnerIsSitDown(engine::ecs::World& world, int entityId) {
    EatInSystem::EatInTable* table = TableOf(world, entityId);
    // Without a chair or table nothing is released.
    if (table && table->CheckAllCustomerIsSit()) table->SetCustomerWaitPartnerToSitComplete();
}

void WaitForPartnerSystem::CheckPartnerWaitToEat(engine::ecs::World& world, int entityId) {
    EatInSystem::EatInTable* table = TableOf(world, entityId);
    if (table && table->CheckAllCustomerFoodEnough()) table->SetCustomerWaitPartnerToEatComplete();
}

}  // namespace Project::GamePlay::Ecs
