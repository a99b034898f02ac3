#pragma once
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// The player's bonus meter: pending points are added (clamped to 0..1; a full meter starts the bonus
// phase), and once a second the meter drains, by the normal rate outside the phase and by the bonus
// rate in it. The drain is not clamped; a meter at or below 0 is set to 0 on the next drain, which
// also ends the phase.
class BonusScoreSystem : public engine::ecs::ISystem {
public:
    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

    float timer = 0;         // seconds to the next drain
    float timeInterval = 1;  // seconds between drains

private:
    engine::ecs::Filter* pending_ = nullptr;
    engine::ecs::Filter* normal_ = nullptr;
    engine::ecs::Filter* bonus_ = nullptr;
};

}  // namespace Project::GamePlay::Ecs
