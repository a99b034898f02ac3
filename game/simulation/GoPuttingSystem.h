#pragma once
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// Trash cleaners of the entity-driven staff loop: walk to their own or the nearest sink and hand their
// load over one item every 0.08 s, each paid at their trash money (source "WashUpSink_Cleaner"). No group
// of the world holds this system.
class GoPuttingSystem : public engine::ecs::ISystem {
public:
    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

private:
    engine::ecs::Filter* first_ = nullptr;
    engine::ecs::Filter* second_ = nullptr;
    engine::ecs::Filter* third_ = nullptr;
};

}  // namespace Project::GamePlay::Ecs
