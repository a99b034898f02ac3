#pragma once
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// Advances each meal and shows it on the customer's bar. With n items and meal time T the items leave
// the chair at eating times T/n, T/(n-1), ..., T/2 and T, so every meal lasts T.
class EatSystem : public engine::ecs::ISystem {
public:
    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

private:
    engine::ecs::Filter* eating_ = nullptr;
};

}  // namespace Project::GamePlay::Ecs
