#pragma once
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// Empties a storage at once: every item and every object under its base point goes back to its pool
// (items in flight to it included); items still queued for it are placed afterwards.
class ClearStorageSystem : public engine::ecs::ISystem {
public:
    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

private:
    engine::ecs::Filter* clears_ = nullptr;
};

}  // namespace Project::GamePlay::Ecs
