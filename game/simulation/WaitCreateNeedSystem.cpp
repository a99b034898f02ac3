/*
 * Gives each customer in the WaitCreatNeed stage its list of wanted items. Init sorts the
 * customers into five filters by their components, and Run pairs each filter with the maker
 * function that suits it. MakeNeeds runs the maker, stores the result in the customer's needDic
 * and sets creatNeedComplete, so an entity is handled once per wait. Both chair makers share
 * GenerateFoodNeeds and differ only in where the food types come from.
 */
#include "game/simulation/WaitCreateNeedSystem.h"

#include "game/framework/VantoUtility.h"

#include <algorithm>
#include <random>

#include "engine/core/Random.h"
#include "engine/ecs/World.h"
#include "game/simulation/Components.h"
#include "game/simulation/CustomerManager.h"
#include "game/simulation/Customer_EatIn.h"
#include "game/stations/Counter_Marvok.h"
#include "game/stations/EatInChair.h"

namespace Project::GamePlay::Ecs {

namespace {

// A chair reference that is empty counts as no food, which makes GenerateFoodNeeds return an empty
// list.
int ChairFoodCount(engine::ecs::World& world, int entityId) {
    const EatInSystem::EatInChair* chair = world.Get<Chair>(entityId).chair.Get();
    return chair ? chair->FoodNeedCount() : 0;
}

// The big eater's own food lives on its handle, which joins with the big-eater event; until then
// nothing names it.
ItemType BigEaterItemType(engine::ecs::World& /*world*/, int /*entityId*/) { return ItemType::NULL_; }

}  // namespace

void WaitCreateNeedSystem::Init(engine::ecs::World& world) {
    using engine::ecs::Exc;
    using engine::ecs::Inc;
    // No entity can match two of these filters, so no maker overwrites another's list: FattyBoy,
    // TableOrder and WaitOtherCustomer separate the groups, and AreaCom splits the two chair
    // filters. Keep them disjoint when changing one. A partner order without a Chair matches none
    // of them and waits until it has one.
    counterCustomers_ = &world.Filter<Inc<Customer, WaitCreatNeed>, Exc<FattyBoy, TableOrder>>();
    singleOrders_ = &world.Filter<Inc<Customer, WaitCreatNeed, TableOrder>, Exc<WaitOtherCustomer, FattyBoy>>();
    chairOrders_ = &world.Filter<Inc<Customer, WaitCreatNeed, WaitOtherCustomer, TableOrder, Chair>, Exc<AreaCom>>();
    bigEaters_ = &world.Filter<Inc<Customer, WaitCreatNeed, FattyBoy>, Exc<WaitOtherCustomer>>();
    chairAndAreaOrders_ = &world.Filter<Inc<Customer, WaitCreatNeed, WaitOtherCustomer, TableOrder, Chair, AreaCom>>();
    RunsOn(*counterCustomers_);
    RunsOn(*singleOrders_);
    RunsOn(*chairOrders_);
    RunsOn(*bigEaters_);
    RunsOn(*chairAndAreaOrders_);
}

void WaitCreateNeedSystem::Run(engine::ecs::World& world) {
    MakeNeeds(world, *counterCustomers_, &CreateNeedByCounter);
    MakeNeeds(world, *singleOrders_, &CreateNeedByCustomerItemList);
    MakeNeeds(world, *chairOrders_, &CreateNeedByChair);
    MakeNeeds(world, *bigEaters_, &CreateNeedByTakeOutTable);
    MakeNeeds(world, *chairAndAreaOrders_, &CreateNeedByChairAndArea);
}

void WaitCreateNeedSystem::MakeNeeds(engine::ecs::World& world, engine::ecs::Filter& filter, Maker maker) {
    for (int entity : filter) {
        WaitCreatNeed& wait = world.Get<WaitCreatNeed>(entity);
        if (wait.creatNeedComplete) continue;
        NeedList needs = maker(world, entity);
        if (auto* customer = world.Get<Customer>(entity).customer.Get()) customer->needDic = std::move(needs);
        // Set even when the list is empty or the customer is gone, so the maker is not tried
        // again. The component is fetched anew rather than written through wait, which was taken
        // before the maker ran.
        world.Get<WaitCreatNeed>(entity).creatNeedComplete = true;
    }
}

WaitCreateNeedSystem::NeedList WaitCreateNeedSystem::CreateNeedByCounter(engine::ecs::World& world, int entityId) {
    NeedList needs;
    const InLine& inLine = world.Get<InLine>(entityId);
    // The entity's lineUpId names the counter's own entity, which holds the Counter component.
    const Counter_Marvok* counter = world.Get<Counter>(inLine.lineUpId).counter.Get();
    if (!counter) return needs;
    // A type listed twice is still wanted once.
    for (ItemType type : counter->itemTypes)
        if (std::none_of(needs.begin(), needs.end(), [type](const auto& n) { return n.first == type; }))
            needs.emplace_back(type, 1);
    return needs;
}

WaitCreateNeedSystem::NeedList WaitCreateNeedSystem::CreateNeedByCustomerItemList(engine::ecs::World& /*world*/,
                                                                                 int /*entityId*/) {
    const CustomerManager* manager = CustomerManager::Instance();
    if (!manager) return {};
    std::mt19937& random = engine::Random::Engine();
    // Both bounds are included, so the count is 1, 2 or 3.
    return {{manager->GetCustomerNeedType(), std::uniform_int_distribution<int>(1, 3)(random)}};
}

WaitCreateNeedSystem::NeedList WaitCreateNeedSystem::CreateNeedByChair(engine::ecs::World& world, int entityId) {
    const CustomerManager* manager = CustomerManager::Instance();
    if (!manager) return {};
    return GenerateFoodNeeds(ChairFoodCount(world, entityId), manager->currentCustomerOrderFood);
}

WaitCreateNeedSystem::NeedList WaitCreateNeedSystem::CreateNeedByTakeOutTable(engine::ecs::World& world, int entityId) {
    world.Get<Chair>(entityId);
    return {{BigEaterItemType(world, entityId), BigEaterFoodCount}};
}

WaitCreateNeedSystem::NeedList WaitCreateNeedSystem::CreateNeedByChairAndArea(engine::ecs::World& world, int entityId) {
    const ::Area area = world.Get<AreaCom>(entityId).area;
    return GenerateFoodNeeds(ChairFoodCount(world, entityId), CustomerManager::GetCustomerNeedTypeListByArea(area));
}

WaitCreateNeedSystem::NeedList WaitCreateNeedSystem::GenerateFoodNeeds(int totalFood, const std::vector<ItemType>& types) {
    NeedList needs;
    // The empty check also protects the draw below, where size() - 1 on an empty list would wrap
    // around to a huge index.
    if (totalFood <= 0 || types.empty()) return needs;
    // A type listed twice keeps one entry, so every draw lands on a key of the map.
    for (ItemType type : types)
        if (std::none_of(needs.begin(), needs.end(), [type](const auto& n) { return n.first == type; }))
            needs.emplace_back(type, 0);
    std::mt19937& random = engine::Random::Engine();
    // Draws an index into types, not into needs, so a type listed twice is twice as likely: with
    // A, A, B it is A in two draws out of three.
    std::uniform_int_distribution<size_t> pick(0, types.size() - 1);
    // The counts add up to totalFood: for 4 items of A and B, the draws A, B, A, A give A 3 and B
    // 1. A type that is never drawn stays in the list with 0.
    for (int i = 0; i < totalFood; ++i) {
        const ItemType drawn = types[pick(random)];
        for (auto& [type, count] : needs)
            if (type == drawn) ++count;
    }
    return needs;
}

}  // namespace Project::GamePlay::Ecs
