/*
 * Tears down entities marked with Destroy in three passes: links, scene objects, then the entities
 * themselves. The entity goes last because the first two passes read their requests from records
 * on it.
 */
#include "game/simulation/DestroySystem.h"

#include "engine/ecs/World.h"
#include "game/framework/Managers.h"
#include "game/simulation/EcsEntityHelper.h"
#include "game/simulation/TagComponents.h"
#include "game/simulation/TimerComponents.h"

namespace Project::GamePlay::Ecs {

// Ecs::Destroy: inside a system, plain Destroy names the system's own end step.
void DestroySystem::Init(engine::ecs::World& world) {
    unlinks_ = &world.Filter<engine::ecs::Inc<Ecs::Destroy, RemoveEntity>>();
    frees_ = &world.Filter<engine::ecs::Inc<Ecs::Destroy, DestroySceneObject>>();
    ends_ = &world.Filter<engine::ecs::Inc<Ecs::Destroy>>();
    RunsOn(*unlinks_);
    RunsOn(*frees_);
    RunsOn(*ends_);
}

void DestroySystem::Run(engine::ecs::World& world) {
    for (int entity : *unlinks_) {
        const RemoveEntity* request = world.TryGet<RemoveEntity>(entity);
        if (!request) continue;
        // The object may be gone already; the request is deleted either way.
        if (engine::SceneObject* object = request->entityObject.Get())
            Project::Helper::EcsEntityHelper::RemoveEntity(*object);
        world.Delete<RemoveEntity>(entity);
    }
    for (int entity : *frees_) {
        const DestroySceneObject* request = world.TryGet<DestroySceneObject>(entity);
        if (!request) continue;
        // The pointer is copied out before the delete, since request points into the record being
        // removed.
        engine::SceneObject* object = request->targetObject.Get();
        world.Delete<DestroySceneObject>(entity);
        if (object) Managers::Resource().Destory(*object);
    }
    // An entity that has already ended by the time this pass reaches it is skipped.
    for (int entity : *ends_)
        if (world.IsAlive(entity)) world.DelEntity(entity);
}

}  // namespace Project::GamePlay::Ecs
