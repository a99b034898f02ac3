#pragma once
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"
#include "game/stations/ItemType.h"

class Counter_Marvok;
class Storage;
namespace EatInSystem {
class Customer_EatIn;
}

namespace Project::GamePlay::Ecs {

// Hands food to waiting counter customers from their counter's storages until their needs are met,
// then runs the counter's bar for 0.5 s before they may pay. Serving at chairs joins with the tables.
class WaitFoodSystem : public engine::ecs::ISystem {
public:
    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

    // True when every need is covered by what the customer holds or has taken.
    static bool TryFulfillCustomerNeeds(engine::ecs::World& world, int entityId);
    static bool TrySatisfyNeedFromCounter(EatInSystem::Customer_EatIn& customer, ItemType type, int count,
                                          Counter_Marvok& counter);
    // One item at a time from the storage's top into the customer's carrier; each one is a sale.
    static void WithdrawItems(EatInSystem::Customer_EatIn& customer, Storage& storage, ItemType type, int amount);

private:
    engine::ecs::Filter* counterCustomers_ = nullptr;
};

}  // namespace Project::GamePlay::Ecs
