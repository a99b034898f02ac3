#pragma once
#include <utility>
#include <vector>

#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"
#include "game/stations/ItemType.h"

namespace Project::GamePlay::Ecs {

// Makes each customer's food needs once it has a chair. A counter customer wants one of every item
// type its counter sells; the table-order makers join with the tables.
class WaitCreateNeedSystem : public engine::ecs::ISystem {
public:
    using NeedList = std::vector<std::pair<ItemType, int>>;

    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

    static NeedList CreateNeedByCounter(engine::ecs::World& world, int entityId);

private:
    engine::ecs::Filter* counterCustomers_ = nullptr;
};

}  // namespace Project::GamePlay::Ecs
