/*
 * Puts a scripted customer into a counter's line and collects a cash burst the player has left
 * lying. Both work on objects that may be absent, so each checks its target before touching it.
 */
#include "game/tutorial/TutorialHelper.h"

#include "engine/task/Routines.h"
#include "game/simulation/CustomerHelper.h"
#include "game/simulation/Customer_EatIn.h"
#include "game/simulation/FoodWorld.h"
#include "game/simulation/LineComponents.h"
#include "game/simulation/LinkComponents.h"
#include "game/simulation/SpawnManager.h"
#include "game/stations/Counter_Marvok.h"
#include "game/stations/MoneyBurst.h"

namespace GameTutorial {

int TutorialHelper::CreateFirstCustomer(Counter_Marvok& counter, float eatTime, int trashCount) {
    using namespace Project::GamePlay::Ecs;
    using Project::Helper::EcsComponentHelper::CustomerHelper;
    auto* food = Project::GamePlay::FoodWorld::TryInstance();
    const int counterEntity = counter.EntityId();
    // The line lives on the counter's entity in the food world, so world, entity and LineUp must
    // all be there before anything is spawned.
    if (!food || !food->world || counterEntity < 0 || !food->world->Has<LineUp>(counterEntity)) {
        engine::Log::Error("TutorialHelper: the counter " + counter.Owner().Name() + " has no line; no first customer");
        return -1;
    }
    engine::ecs::World& world = *food->world;
    const engine::Vec3 start = world.Get<LineUp>(counterEntity).startPosition;
    const int customer = Project::Manager::SpawnManager::Instance().SpawnCustomerEatIn(
        start, counter.shopDisablePoint.Get(), counter.counterServeArea);
    CustomerHelper::ChangeCustomerState(customer, EatInSystem::Customer_EatInState::MovingToTheCounter);
    // Fetched only now, after the spawn and the state change, so no reference to LineUp is held
    // while entities are being added; the start position above was copied for the same reason.
    LineUp& line = world.Get<LineUp>(counterEntity);
    line.CustomerIds.push_back(world.Handle(customer));
    // The newcomer is last: a length of 3 after the push gives index 2. With only two line points
    // that triggers the warning below, and the customer is sent all the same.
    const int index = line.LineLength() - 1;
    if (index >= static_cast<int>(line.linePoints.size()))
        engine::Log::Warning("TutorialHelper: line point " + std::to_string(index) + " of " + counter.Owner().Name() +
                             " does not exist; the customer goes to the last one");
    if (const Customer* link = world.TryGet<Customer>(customer); link && link->customer) {
        link->customer->eatTime = eatTime;
        link->customer->trashCount = trashCount;
        link->customer->useChairTrashCount = false;
    }
    CustomerHelper::SendToLinePoint(counterEntity, customer, index, false);
    return customer;
}

engine::Task<void> TutorialHelper::LateToCollectMoneyBurst(MoneyBurst* moneyBurst) {
    // The wait outlasts this call, and the burst can be destroyed meanwhile. The Ref notices that,
    // whereas the raw pointer must not be used after the co_await.
    engine::Ref<MoneyBurst> burst(moneyBurst);
    engine::WaitSeconds late(4);
    co_await late;
    // A collected burst has given out its stock and is on its way out.
    if (burst && !burst->IsDestroying() && burst->stockAmount > 0) burst->CollectMoney();
}

}  // namespace GameTutorial
