/*
 * Starts the sitting of customers that have both a Sit and a Chair, and marks them seated after a
 * fixed time. Run uses Sit's isStart flag to call StartSit once per sitting, and StartSit
 * schedules two delayed actions: one that plays the pose, one that sets isComplete. Both run
 * later, so they hold only an entity handle and look up the world and components afresh.
 */
#include "game/simulation/SitSystem.h"

#include "engine/ecs/World.h"
#include "engine/tween/Tween.h"
#include "game/simulation/AnimatorParameters.h"
#include "game/simulation/Components.h"
#include "game/simulation/Customer_EatIn.h"
#include "game/simulation/EcsComponentHelper.h"
#include "game/simulation/FoodWorld.h"
#include "game/stations/EatInChair.h"

namespace Project::GamePlay::Ecs {

namespace Facade = Project::Helper::EcsComponentHelper;
using Hashes = Project::Helper::AnimatorHelper;

namespace {

constexpr float kPoseMoveTime = 0.5f;     // seconds to slide onto a lounger or pool seat
constexpr float kChairSlideTime = 0.5f;   // seconds for a big eater's chair to make room

// The target position is read once, when the slide starts, so a seat that moves afterwards is not
// followed. With no root or no seat point the customer just stays where it is.
void MoveRootTo(EatInSystem::Customer_EatIn& customer, const engine::Ref<engine::SceneObject>& point) {
    engine::SceneObject* root = customer.rotateRoot.Get();
    if (!root || !point) return;
    engine::Tween::Move(root->GetTransform(), point->GetTransform().Position(), kPoseMoveTime);
}

}  // namespace

void SitSystem::Init(engine::ecs::World& world) {
    sitting_ = &world.Filter<engine::ecs::Inc<Sit, Customer, Chair>>();
    RunsOn(*sitting_);
}

void SitSystem::Run(engine::ecs::World& world) {
    for (int entity : *sitting_) {
        Sit& sit = world.Get<Sit>(entity);
        if (sit.isStart) continue;
        // Set before StartSit, so the next frame skips this entity even though the sitting
        // completes only later.
        sit.isStart = true;
        StartSit(world, entity);
    }
}

void SitSystem::StartSit(engine::ecs::World& world, int entityId) {
    const engine::ecs::EntityHandle handle = world.Handle(entityId);
    // The delay of 0 still sends the pose through the delayed actions, next to the completion. The
    // two are independent: if the customer or chair object has gone, the pose is skipped but the
    // sitting still completes, so the entity does not stay half seated.
    Facade::CommonHelper::AddDelayAction(
        entityId, 0,
        [handle] {
            engine::ecs::World& w = *FoodWorld::Instance().world;
            if (!w.IsAlive(handle)) return;
            EatInSystem::Customer_EatIn* customer = w.Get<Customer>(handle.id).customer.Get();
            EatInSystem::EatInChair* chair = w.Get<Chair>(handle.id).chair.Get();
            if (!customer || !chair) return;
            // Only a big eater's chair moves. OutBack runs slightly past the end position and
            // returns, which gives the shove some weight.
            if (w.Has<FattyBoy>(handle.id) && chair->chairModel)
                engine::Tween::LocalMove(chair->chairModel->GetTransform(), {-0.5f, 0, 0}, kChairSlideTime)
                    .SetEase(engine::Ease::OutBack);
            DoSitDownTypeAnimation(w, handle.id, *customer, *chair);
        },
        SitDownTime,
        [handle] {
            engine::ecs::World& w = *FoodWorld::Instance().world;
            if (!w.IsAlive(handle)) return;
            // The Sit component may have been removed while the entity lived on, hence TryGet.
            if (Sit* sit = w.TryGet<Sit>(handle.id)) sit->isComplete = true;
        });
}

void SitSystem::DoSitDownTypeAnimation(engine::ecs::World& world, int entityId, EatInSystem::Customer_EatIn& customer,
                                       EatInSystem::EatInChair& chair) {
    // Set for every kind of seat; the branches below add the pose. The first matching tag wins,
    // and a seat with none of the four gets this parameter alone.
    Facade::AnimatorHelper::SetAnimator(entityId, Hashes::ENTERSIT_HASH, true);
    if (world.Has<DeckChair>(entityId)) {
        MoveRootTo(customer, chair.sitDownTrans);
        Facade::AnimatorHelper::SetAnimator(entityId, Hashes::LIE_CHAIR_HASH, true);
    } else if (world.Has<PoolTableChair>(entityId)) {
        MoveRootTo(customer, chair.sitDownTrans);
        Facade::AnimatorHelper::SetAnimator(entityId, Hashes::POOL_SIT_CHAIR_HASH, true);
    } else if (world.Has<InWaterTableChair>(entityId)) {
        // Unlike loungers and pool seats, in-water and ordinary table seats do not slide the
        // customer's root; only the animation changes.
        Facade::AnimatorHelper::SetAnimator(entityId, Hashes::INWATER_IDLE, true);
    } else if (world.Has<TableChair>(entityId)) {
        Facade::AnimatorHelper::SetAnimator(entityId, Hashes::NORMAL_SIT_CHAIR, true);
    }
}

}  // namespace Project::GamePlay::Ecs
