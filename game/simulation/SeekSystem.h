#pragma once
#include <functional>

#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// Starts a path search for each path request through the walker's seeker and consumes the request.
// The delivered path adds the walker's Path, or replaces the one it follows (whose callback then never
// runs). A delivery for an entity that has ended since is dropped.
class SeekSystem : public engine::ecs::ISystem {
public:
    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

private:
    engine::ecs::Filter* requests_ = nullptr;
};

}  // namespace Project::GamePlay::Ecs
