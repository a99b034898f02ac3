#pragma once
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// Puts a counter customer's food from its hands onto its chair, one item per hand-over interval; done
// once the hands are empty.
class PutOnFoodSystem : public engine::ecs::ISystem {
public:
    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

private:
    engine::ecs::Filter* putting_ = nullptr;
};

}  // namespace Project::GamePlay::Ecs
