#pragma once
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// Restocks the counters: every interval (strictly exceeded; the excess is dropped) each storage of a
// built counter that is not full gets one new item.
class AddStoreItemSystem : public engine::ecs::ISystem {
public:
    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

private:
    engine::ecs::Filter* counters_ = nullptr;
};

}  // namespace Project::GamePlay::Ecs
