#pragma once
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// Finds a clean free chair for each waiting customer, or shows why there is none: a big eater is
// hidden until a chair frees, another customer shows "No Seat!" once and keeps its place in line.
// The chair lookup joins with the seats; until then no chair is ever free.
class WaitChairSystem : public engine::ecs::ISystem {
public:
    static constexpr const char* NoSeatText = "No Seat!";

    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

private:
    engine::ecs::Filter* bigEaters_ = nullptr;
    engine::ecs::Filter* customers_ = nullptr;
};

}  // namespace Project::GamePlay::Ecs
