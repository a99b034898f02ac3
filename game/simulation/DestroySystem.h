#pragma once
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// Ends marked entities on the fixed step: removes their scene object's Entity link, frees the scene
// object through its pool, then deletes the entity.
class DestroySystem : public engine::ecs::ISystem {
public:
    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

private:
    engine::ecs::Filter* unlinks_ = nullptr;
    engine::ecs::Filter* frees_ = nullptr;
    engine::ecs::Filter* ends_ = nullptr;
};

}  // namespace Project::GamePlay::Ecs
