#pragma once
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"

namespace EatInSystem {
class Customer_EatIn;
class EatInChair;
}  // namespace EatInSystem

namespace Project::GamePlay::Ecs {

// Sits each arrived customer down in the pose of its seat; seated 1.5 s later. A big eater also slides
// its chair back to make room.
class SitSystem : public engine::ecs::ISystem {
public:
    static constexpr float SitDownTime = 1.5f;  // seconds

    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

    static void StartSit(engine::ecs::World& world, int entityId);
    static void DoSitDownTypeAnimation(engine::ecs::World& world, int entityId, EatInSystem::Customer_EatIn& customer,
                                       EatInSystem::EatInChair& chair);

private:
    engine::ecs::Filter* sitting_ = nullptr;
};

}  // namespace Project::GamePlay::Ecs
