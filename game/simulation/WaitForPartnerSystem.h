#pragma once
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// Holds table-order customers until every chair of their table is taken by a partner who has sat
// down, and again until every partner is served. Each customer checks once, when it starts waiting, so
// the last one to arrive releases the whole table.
class WaitForPartnerSystem : public engine::ecs::ISystem {
public:
    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

    static void CheckPartnerIsSitDown(engine::ecs::World& world, int entityId);
    static void CheckPartnerWaitToEat(engine::ecs::World& world, int entityId);

private:
    engine::ecs::Filter* waitingToSit_ = nullptr;
    engine::ecs::Filter* waitingToEat_ = nullptr;
};

}  // namespace Project::GamePlay::Ecs
