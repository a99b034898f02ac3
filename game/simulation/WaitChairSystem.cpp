#include "game/simulation/WaitChairSystem.h"

#include "engine/ecs/World.h"
#include "game/simulation/Components.h"
#include "game/simulation/Customer_EatIn.h"

namespace Project::GamePlay::Ecs {

void WaitChairSystem::Init(engine::ecs::World& world) {
    bigEaters_ = &world.Filter<engine::ecs::Inc<Customer, WaitChair, FattyBoy>>();
    customers_ = &world.Filter<engine::ecs::Inc<Customer, WaitChair>, engine::ecs::Exc<FattyBoy>>();
}

void WaitChairSystem::Run(engine::ecs::World& world) {
    for (int entity : *bigEaters_) {
        WaitChair& wait = world.Get<WaitChair>(entity);
        if (wait.chair) continue;
        if (auto* customer = world.Get<Customer>(entity).customer.Get()) customer->Owner().SetActive(false);
    }
    for (int entity : *customers_) {
        WaitChair& wait = world.Get<WaitChair>(entity);
        if (wait.chair || wait.checkNoSeat) continue;
        wait.checkNoSeat = true;
        if (auto* customer = world.Get<Customer>(entity).customer.Get()) customer->ShowBubbleText(NoSeatText);
    }
}

}  // namespace Project::GamePlay::Ecs
