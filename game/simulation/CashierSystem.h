#pragma once
#include <vector>

#include "engine/ecs/EntityHandle.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// Every 0.5 s, each counter with a cashier calls the front customer of its line once it stands in
// the line and is not being dealt with yet. The first call comes on the first frame.
class CashierSystem : public engine::ecs::ISystem {
public:
    static constexpr float timeInterval = 0.5f;  // seconds

    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

    static bool IsEmpty(const std::vector<engine::ecs::EntityHandle>& customerIds) { return customerIds.empty(); }
    static bool IsCustomerReady(engine::ecs::World& world, int customerId);

private:
    engine::ecs::Filter* counters_ = nullptr;
    float timer_ = 0;
};

}  // namespace Project::GamePlay::Ecs
