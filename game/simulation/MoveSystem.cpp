/*
 * Turns the stored direction and speed into rigidbody velocity, the last step between a movement
 * decision and the physics body. A speed of 4 along (0.6, 0, 0.8) gives (2.4, 0, 3.2).
 */
#include "game/simulation/MoveSystem.h"

#include "engine/ecs/World.h"
#include "game/simulation/LinkComponents.h"
#include "game/simulation/MovementComponents.h"
#include "game/simulation/TagComponents.h"

namespace Project::GamePlay::Ecs {

void MoveSystem::Init(engine::ecs::World& world) {
    // An entity with StopMove drops out of the filter, so this system writes no velocity for it,
    // not even zero.
    movers_ = &world.Filter<engine::ecs::Inc<Move, Rigidbody>, engine::ecs::Exc<StopMove>>();
    RunsOn(*movers_);
}

void MoveSystem::Run(engine::ecs::World& world) {
    const auto moves = world.RecordsOf<Move>();
    const auto bodies = world.RecordsOf<Rigidbody>();
    for (int entity : *movers_) {
        const Move* move = moves.TryGet(entity);
        const Rigidbody* body = bodies.TryGet(entity);
        if (!move || !body || !body->rigidbody) continue;
        body->rigidbody->SetVelocity(move->moveDirection * move->moveSpeed);
    }
}

}  // namespace Project::GamePlay::Ecs
