#pragma once
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// Walks each paid customer to the standing point of its chair, turns it to the seat's facing and marks
// it arrived half a second after it got there.
class MoveToChairSystem : public engine::ecs::ISystem {
public:
    static constexpr float ArriveDelay = 0.5f;  // seconds

    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

private:
    engine::ecs::Filter* walking_ = nullptr;
};

}  // namespace Project::GamePlay::Ecs
