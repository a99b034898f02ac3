#pragma once
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"

namespace EatInSystem {
class Customer_EatIn;
class EatInChair;
}  // namespace EatInSystem

namespace Project::GamePlay::Ecs {

// Stands each finished customer up, leaves its chair dirty and, a second later, walks it to its exit
// point; done on arrival.
class LeaveSystem : public engine::ecs::ISystem {
public:
    static constexpr float StandUpTime = 1.0f;  // seconds

    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

    static void DoStandUpTypeAnimation(engine::ecs::World& world, int entityId, EatInSystem::Customer_EatIn& customer,
                                       EatInSystem::EatInChair& chair);

private:
    engine::ecs::Filter* leaving_ = nullptr;
};

}  // namespace Project::GamePlay::Ecs
