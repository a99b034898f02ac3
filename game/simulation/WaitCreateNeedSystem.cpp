#include "game/simulation/WaitCreateNeedSystem.h"

#include <algorithm>

#include "engine/ecs/World.h"
#include "game/simulation/Components.h"
#include "game/simulation/Customer_EatIn.h"
#include "game/stations/Counter_Marvok.h"

namespace Project::GamePlay::Ecs {

void WaitCreateNeedSystem::Init(engine::ecs::World& world) {
    counterCustomers_ = &world.Filter<engine::ecs::Inc<Customer, WaitCreatNeed>, engine::ecs::Exc<FattyBoy, TableOrder>>();
}

WaitCreateNeedSystem::NeedList WaitCreateNeedSystem::CreateNeedByCounter(engine::ecs::World& world, int entityId) {
    NeedList needs;
    const InLine& inLine = world.Get<InLine>(entityId);
    const Counter_Marvok* counter = world.Get<Counter>(inLine.lineUpId).counter.Get();
    if (!counter) return needs;
    // A type listed twice is still wanted once.
    for (ItemType type : counter->itemTypes)
        if (std::none_of(needs.begin(), needs.end(), [type](const auto& n) { return n.first == type; }))
            needs.emplace_back(type, 1);
    return needs;
}

void WaitCreateNeedSystem::Run(engine::ecs::World& world) {
    for (int entity : *counterCustomers_) {
        WaitCreatNeed& wait = world.Get<WaitCreatNeed>(entity);
        if (wait.creatNeedComplete) continue;
        NeedList needs = CreateNeedByCounter(world, entity);
        if (auto* customer = world.Get<Customer>(entity).customer.Get()) customer->needDic = std::move(needs);
        wait.creatNeedComplete = true;
    }
}

}  // namespace Project::GamePlay::Ecs
