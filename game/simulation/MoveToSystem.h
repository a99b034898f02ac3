#pragma once
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// A walk request either completes at once (target within one fixed step) or becomes a path request
// toward where the target stands now; the request is consumed either way.
class MoveToSystem : public engine::ecs::ISystem {
public:
    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

private:
    engine::ecs::Filter* requests_ = nullptr;
};

}  // namespace Project::GamePlay::Ecs
