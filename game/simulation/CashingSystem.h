#pragma once
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// A timed cashing step: shows the counter's bar filling over its FillTime, then asks for payment.
// Not scheduled; nothing adds Cashing.
class CashingSystem : public engine::ecs::ISystem {
public:
    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

private:
    engine::ecs::Filter* cashing_ = nullptr;
};

}  // namespace Project::GamePlay::Ecs
