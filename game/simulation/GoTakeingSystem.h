#pragma once
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// The take phase of the entity-driven staff loop. Trash cleaners find the nearest table with trash, walk
// to it and take its trash one item per pick-up time; a table that is only dirty goes to the wipe phase,
// a full load or an emptied table to the put phase. Waiters walk to the nearest unlocked kitchen of
// their area and take its food one item per pick-up time until their front stack is full. No group of
// the world holds this system (staff run their behaviour trees).
class GoTakeingSystem : public engine::ecs::ISystem {
public:
    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

private:
    engine::ecs::Filter* first_ = nullptr;
    engine::ecs::Filter* second_ = nullptr;
    engine::ecs::Filter* third_ = nullptr;
    engine::ecs::Filter* waiterGo_ = nullptr;
    engine::ecs::Filter* waiterTake_ = nullptr;
};

}  // namespace Project::GamePlay::Ecs
