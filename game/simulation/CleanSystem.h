#pragma once
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// The wipe phase of the entity-driven staff loop: claim a dirty table whose trash is gone, walk to its
// first wipeable zone, wipe it with the staff member's clean time and go on to the next zone; then back
// to taking. No group of the world holds this system.
class CleanSystem : public engine::ecs::ISystem {
public:
    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

private:
    engine::ecs::Filter* first_ = nullptr;
    engine::ecs::Filter* second_ = nullptr;
    engine::ecs::Filter* third_ = nullptr;
};

}  // namespace Project::GamePlay::Ecs
