#pragma once
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// The put phase of the entity-driven staff loop. Trash cleaners walk to their own or the nearest sink and
// hand their load over one item every 0.08 s, each paid at their trash money (source
// "WashUpSink_Cleaner"). Waiters walk to the first table with a customer to serve and put what the
// chair still lacks from their front stack, one item every 0.08 s, each tipped at their trash money
// times the table's tips (source "Tips_Cleaner"). No group of the world holds this system.
class GoPuttingSystem : public engine::ecs::ISystem {
public:
    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

private:
    engine::ecs::Filter* first_ = nullptr;
    engine::ecs::Filter* second_ = nullptr;
    engine::ecs::Filter* third_ = nullptr;
    engine::ecs::Filter* waiterGo_ = nullptr;
    engine::ecs::Filter* waiterPut_ = nullptr;
};

}  // namespace Project::GamePlay::Ecs
