#pragma once
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// The player's tool pose (with a mower or the hand mowing machine) and its turn speed (halved while it
// drives the trash-collecting machine).
class PlayerEquipSystem : public engine::ecs::ISystem {
public:
    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

private:
    engine::ecs::Filter* players_ = nullptr;
};

}  // namespace Project::GamePlay::Ecs
