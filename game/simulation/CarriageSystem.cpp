/*
 * Sets the weight of the carrying layer for each carrier on every run, from what its storage holds
 * and how it is moving. Nothing is remembered between runs, so a change of tag or storage shows at
 * the next one.
 */
#include "game/simulation/CarriageSystem.h"

#include "engine/ecs/World.h"
#include "game/simulation/EcsComponentHelper.h"
#include "game/simulation/LinkComponents.h"
#include "game/simulation/TagComponents.h"
#include "game/stations/Storage.h"

namespace Project::GamePlay::Ecs {

void CarriageSystem::Init(engine::ecs::World& world) {
    carriers_ = &world.Filter<engine::ecs::Inc<CarrierComponent, StorageComponent, Animator>>();
    RunsOn(*carriers_);
}

void CarriageSystem::Run(engine::ecs::World& world) {
    constexpr int kCarryLayer = 1;
    for (int entity : *carriers_) {
        if (!world.Has<Animator>(entity)) continue;
        float weight = 0;
        // Swimming and riding win over carrying: the weight stays 0 even with a full storage. A
        // missing storage also counts as empty.
        if (!world.Has<Swim>(entity) && !world.Has<Scooter>(entity)) {
            const ::Storage* storage = world.Get<StorageComponent>(entity).storage.Get();
            weight = storage && !storage->IsEmpty() ? 1.f : 0.f;
        }
        Project::Helper::EcsComponentHelper::AnimatorHelper::SetLayerWeight(world, entity, kCarryLayer, weight);
    }
}

}  // namespace Project::GamePlay::Ecs
