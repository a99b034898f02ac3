/*
 * Applies each SetCapacity request to the storage its entity links to, then removes the request.
 */
#include "game/simulation/SetStorageCapacitySystem.h"

#include "engine/ecs/World.h"
#include "game/simulation/ItemFlowComponents.h"
#include "game/simulation/LinkComponents.h"
#include "game/stations/Storage.h"

namespace Project::GamePlay::Ecs {

void SetStorageCapacitySystem::Init(engine::ecs::World& world) {
    requests_ = &world.Filter<engine::ecs::Inc<StorageComponent, SetCapacity>>();
    RunsOn(*requests_);
}

void SetStorageCapacitySystem::Run(engine::ecs::World& world) {
    for (int entity : *requests_) {
        const SetCapacity* request = world.TryGet<SetCapacity>(entity);
        if (!request) continue;
        // Only the limit changes; what the storage holds is not touched here. If the linked
        // storage is gone, the request is still deleted below, so it does not linger.
        if (::Storage* storage = world.Get<StorageComponent>(entity).storage.Get())
            storage->maxCapacity = request->newCapacity;
        world.Delete<SetCapacity>(entity);
    }
}

}  // namespace Project::GamePlay::Ecs
