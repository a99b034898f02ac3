/*
 * Translates the player's tool tags into an animator pose and a turn speed. Player adds and
 * removes the tags, and each run derives both results from the tags present at that moment, so no
 * earlier state has to be remembered or undone.
 */
#include "game/simulation/PlayerEquipSystem.h"

#include "engine/ecs/World.h"
#include "game/simulation/AnimatorParameters.h"
#include "game/simulation/EcsComponentHelper.h"
#include "game/simulation/MovementComponents.h"
#include "game/simulation/TagComponents.h"

namespace Project::GamePlay::Ecs {

namespace Facade = Project::Helper::EcsComponentHelper;
using Project::Helper::AnimatorHelper;

void PlayerEquipSystem::Init(engine::ecs::World& world) {
    players_ = &world.Filter<engine::ecs::Inc<PlayerTag>>();
    RunsOn(*players_);
}

void PlayerEquipSystem::Run(engine::ecs::World& world) {
    for (int entity : *players_) {
        if (world.Has<Mower>(entity) || world.Has<CutMachine>(entity)) {
            Facade::AnimatorHelper::SetLayerWeight(world, entity, 1, 1);
            Facade::AnimatorHelper::SetAnimator(world, entity, AnimatorHelper::HANDLE_TOOL, true);
        } else {
            // The layer weight belongs to the carrying pose then.
            Facade::AnimatorHelper::SetAnimator(world, entity, AnimatorHelper::HANDLE_TOOL, false);
        }
        // Written on every run, so the full speed returns by itself once the tag is gone, and a
        // speed set elsewhere is overwritten. The 1080 matches the starting value in
        // Player::CreateEntity; change the two together.
        if (Rotate* rotate = world.TryGet<Rotate>(entity)) rotate->rotateSpeed = world.Has<CleanMachine>(entity) ? 540 : 1080;
    }
}

}  // namespace Project::GamePlay::Ecs
