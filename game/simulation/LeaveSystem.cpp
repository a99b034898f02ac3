/*
 * Run starts each leaving customer once by filling its delay record with two steps, StandUp with
 * no delay and WalkOut after StandUpTime; the rest happens in those callbacks, outside Run.
 * StandUp frees the chair and ends the seated pose, and WalkOut issues the walk request whose
 * arrival sets isComplete on the Leave record. The callbacks carry an entity handle and check it
 * before use, because the customer can be gone by the time they run.
 */
#include "game/simulation/LeaveSystem.h"

#include "engine/ecs/World.h"
#include "engine/tween/Tween.h"
#include "game/simulation/AnimatorParameters.h"
#include "game/simulation/Components.h"
#include "game/simulation/Customer_EatIn.h"
#include "game/simulation/EcsComponentHelper.h"
#include "game/simulation/FoodWorld.h"
#include "game/simulation/MoveHelper.h"
#include "game/stations/EatInChair.h"

namespace Project::GamePlay::Ecs {

namespace Facade = Project::Helper::EcsComponentHelper;
using Hashes = Project::Helper::AnimatorHelper;

namespace {

constexpr float kPoseMoveTime = 0.5f;    // seconds to step off a lounger or pool seat
constexpr float kChairSlideTime = 0.8f;  // seconds for a big eater's chair to slide back

// Does nothing when the root or the point is missing. The move takes 0.5 s, so it fits inside the
// 1 s of StandUpTime that passes before WalkOut.
void MoveRootTo(EatInSystem::Customer_EatIn& customer, const engine::Ref<engine::SceneObject>& point) {
    engine::SceneObject* root = customer.rotateRoot.Get();
    if (!root || !point) return;
    engine::Tween::Move(root->GetTransform(), point->GetTransform().Position(), kPoseMoveTime);
}

void StandUp(engine::ecs::EntityHandle handle) {
    engine::ecs::World& w = *FoodWorld::Instance().world;
    if (!w.IsAlive(handle)) return;
    EatInSystem::Customer_EatIn* customer = w.Get<Customer>(handle.id).customer.Get();
    const Chair* seat = w.TryGet<Chair>(handle.id);
    EatInSystem::EatInChair* chair = seat ? seat->chair.Get() : nullptr;
    if (!chair) return;
    // The target is the zero vector in local space, so the model ends at its parent's origin
    // whatever its offset was. OutBack overshoots slightly before it settles.
    if (w.Has<FattyBoy>(handle.id) && chair->chairModel)
        engine::Tween::LocalMove(chair->chairModel->GetTransform(), {}, kChairSlideTime).SetEase(engine::Ease::OutBack);
    // The chair is released even when the customer's object is gone; only the animation below
    // needs both.
    chair->RemoveCustomer();
    if (customer) LeaveSystem::DoStandUpTypeAnimation(w, handle.id, *customer, *chair);
}

void WalkOut(engine::ecs::EntityHandle handle) {
    engine::ecs::World& w = *FoodWorld::Instance().world;
    if (!w.IsAlive(handle)) return;
    EatInSystem::Customer_EatIn* customer = w.Get<Customer>(handle.id).customer.Get();
    if (!customer) return;
    engine::Transform& body = customer->Owner().GetTransform();
    engine::Vec3 ground = body.Position();
    // The walk starts from height 0, whatever height the seat left the body at.
    ground.y = 0;
    body.SetPosition(ground);
    // OverwriteMoveTo, because AddMoveTo throws if the customer still holds a walk request.
    Facade::MoveHelper::OverwriteMoveTo(handle.id, Facade::ToTransformRef(customer->disablePoint), true, [handle] {
        engine::ecs::World& world = *FoodWorld::Instance().world;
        if (!world.IsAlive(handle)) return;
        if (Leave* leave = world.TryGet<Leave>(handle.id)) leave->isComplete = true;
    });
}

}  // namespace

void LeaveSystem::Init(engine::ecs::World& world) {
    leaving_ = &world.Filter<engine::ecs::Inc<Customer, Leave>>();
    RunsOn(*leaving_);
}

void LeaveSystem::Run(engine::ecs::World& world) {
    for (int entity : *leaving_) {
        Leave& leave = world.Get<Leave>(entity);
        // The record stays in the filter after this pass, so the flag keeps the sequence from
        // being started again.
        if (leave.isStart) continue;
        leave.isStart = true;
        const engine::ecs::EntityHandle handle = world.Handle(entity);
        DelayAction& delay = world.GetOrAdd<DelayAction>(entity);
        // Reset as a whole, so no field of an earlier delay on this customer survives.
        delay = DelayAction{};
        delay.startDelay = 0;
        delay.aciton = [handle] { StandUp(handle); };
        delay.endDelay = StandUpTime;
        delay.callback = [handle] { WalkOut(handle); };
    }
}

void LeaveSystem::DoStandUpTypeAnimation(engine::ecs::World& world, int entityId, EatInSystem::Customer_EatIn& customer,
                                         EatInSystem::EatInChair& chair) {
    // Cleared for every seat type; the first matching seat tag then picks the one pose flag to
    // clear. Only deck chairs and pool seats also move the root to the standing point.
    Facade::AnimatorHelper::SetAnimator(entityId, Hashes::ENTERSIT_HASH, false);
    if (world.Has<DeckChair>(entityId)) {
        MoveRootTo(customer, chair.moveToTrans);
        Facade::AnimatorHelper::SetAnimator(entityId, Hashes::LIE_CHAIR_HASH, false);
    } else if (world.Has<PoolTableChair>(entityId)) {
        MoveRootTo(customer, chair.moveToTrans);
        Facade::AnimatorHelper::SetAnimator(entityId, Hashes::POOL_SIT_CHAIR_HASH, false);
    } else if (world.Has<InWaterTableChair>(entityId)) {
        Facade::AnimatorHelper::SetAnimator(entityId, Hashes::INWATER_IDLE, false);
    } else if (world.Has<TableChair>(entityId)) {
        Facade::AnimatorHelper::SetAnimator(entityId, Hashes::NORMAL_SIT_CHAIR, false);
    }
}

}  // namespace Project::GamePlay::Ecs
