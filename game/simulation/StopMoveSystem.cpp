/*
 * Writes zero velocity on each run to the body of every entity that has both StopMove and
 * Rigidbody; an entity whose body link is empty is skipped.
 */
#include "game/simulation/StopMoveSystem.h"

#include "engine/ecs/World.h"
#include "game/simulation/LinkComponents.h"
#include "game/simulation/TagComponents.h"

namespace Project::GamePlay::Ecs {

void StopMoveSystem::Init(engine::ecs::World& world) {
    stopped_ = &world.Filter<engine::ecs::Inc<StopMove, Rigidbody>>();
    RunsOn(*stopped_);
}

void StopMoveSystem::Run(engine::ecs::World& world) {
    for (int entity : *stopped_) {
        const Rigidbody* body = world.TryGet<Rigidbody>(entity);
        if (body && body->rigidbody) body->rigidbody->SetVelocity({});
    }
}

}  // namespace Project::GamePlay::Ecs
