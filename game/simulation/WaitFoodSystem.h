#pragma once
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"
#include "game/stations/ItemType.h"

class Counter_Marvok;
class Storage;
namespace EatInSystem {
class Customer_EatIn;
class EatInChair;
}  // namespace EatInSystem

namespace Project::GamePlay::Ecs {

// Fills each waiting customer's needs. A counter customer takes its food from its counter's storages,
// then the counter's bar runs for 0.5 s before it may pay. A table-order customer is served at its
// chair; its chair's bubble (alone) or its table's bubble (eating with partners) shows what is missing.
class WaitFoodSystem : public engine::ecs::ISystem {
public:
    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

    // True when every need is covered by what the customer holds or has taken.
    static bool TryFulfillCustomerNeeds(engine::ecs::World& world, int entityId);
    static bool TrySatisfyNeedFromCounter(EatInSystem::Customer_EatIn& customer, ItemType type, int count,
                                          Counter_Marvok& counter);
    // Up to `amount` items, one at a time, from the storage's top into the customer's carrier; each
    // one is a sale. Returns how many it moved.
    static int WithdrawItems(EatInSystem::Customer_EatIn& customer, Storage& storage, ItemType type, int amount);

    // True when the chair holds every need's count; a need of count 0 still needs one item of its type.
    static bool ChairHoldsNeeds(const EatInSystem::Customer_EatIn& customer, const EatInSystem::EatInChair& chair);

private:
    void RunCounterCustomers(engine::ecs::World& world);
    void RunTableOrders(engine::ecs::World& world, engine::ecs::Filter& filter, bool together);

    engine::ecs::Filter* counterCustomers_ = nullptr;
    engine::ecs::Filter* aloneOrders_ = nullptr;
    engine::ecs::Filter* togetherOrders_ = nullptr;
};

}  // namespace Project::GamePlay::Ecs
