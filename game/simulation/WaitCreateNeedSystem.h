#pragma once
#include <utility>
#include <vector>

#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"
#include "game/stations/ItemType.h"

namespace Project::GamePlay::Ecs {

// Makes each customer's food needs once it has a chair: a counter customer wants one of every item type
// its counter sells, a table-order customer its chair's share of the table's food drawn from its
// area's foods, a big eater fifteen of its one food.
class WaitCreateNeedSystem : public engine::ecs::ISystem {
public:
    using NeedList = std::vector<std::pair<ItemType, int>>;
    static constexpr int BigEaterFoodCount = 15;

    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

    static NeedList CreateNeedByCounter(engine::ecs::World& world, int entityId);
    // One order food of the level with a count of 1 to 3.
    static NeedList CreateNeedByCustomerItemList(engine::ecs::World& world, int entityId);
    static NeedList CreateNeedByChair(engine::ecs::World& world, int entityId);
    // Requires the entity's Chair.
    static NeedList CreateNeedByTakeOutTable(engine::ecs::World& world, int entityId);
    static NeedList CreateNeedByChairAndArea(engine::ecs::World& world, int entityId);
    // Every type with the count 0, then totalFood independent uniform draws of a type; empty for no
    // food or no types.
    static NeedList GenerateFoodNeeds(int totalFood, const std::vector<ItemType>& types);

private:
    using Maker = NeedList (*)(engine::ecs::World&, int);
    static void MakeNeeds(engine::ecs::World& world, engine::ecs::Filter& filter, Maker maker);

    engine::ecs::Filter* counterCustomers_ = nullptr;
    engine::ecs::Filter* singleOrders_ = nullptr;
    engine::ecs::Filter* chairOrders_ = nullptr;
    engine::ecs::Filter* bigEaters_ = nullptr;
    engine::ecs::Filter* chairAndAreaOrders_ = nullptr;
};

}  // namespace Project::GamePlay::Ecs
