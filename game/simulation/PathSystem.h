#pragma once
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// Walks each path corner by corner, one fixed step at a time. The first corner is the start and is
// never walked to; on arrival the walker is placed exactly on the requested point and the path's
// callback runs.
class PathSystem : public engine::ecs::ISystem {
public:
    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

private:
    engine::ecs::Filter* paths_ = nullptr;
};

}  // namespace Project::GamePlay::Ecs
