#pragma once
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// Fills a cash pile bill by bill: one "Money" bill per task and frame at the task's position, handed
// to the pile; once all are made the pile gains the task's value, the callback runs and the task
// ends. No group of the world holds this system.
class MoneyGenerationTaskSystem : public engine::ecs::ISystem {
public:
    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

private:
    engine::ecs::Filter* tasks_ = nullptr;
};

}  // namespace Project::GamePlay::Ecs
