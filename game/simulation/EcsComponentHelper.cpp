/*
 * Writes the records through which scene code steers the simulation. Most calls only leave data on
 * an entity, and systems act on it later; the animator and smoke calls take effect at once. Where
 * a repeat call is expected, GetOrAdd and DeleteIfPresent let it work on what is there. The
 * builders create the entity first, because the records that follow need its id.
 */
#include "game/simulation/EcsComponentHelper.h"

#include <stdexcept>
#include <string>

#include "game/simulation/AnimatorParameters.h"
#include "game/simulation/FoodWorld.h"

namespace Project::Helper::EcsComponentHelper {

namespace Ecs = GamePlay::Ecs;

// The single place where the facade finds its world; the templates in the header go through it
// too.
engine::ecs::World& detail::World() { return GamePlay::FoodWorld::Instance().EcsWorld(); }

// [SECTION] AnimatorHelper

void AnimatorHelper::SetAnimator(int entityId, int keyHash, bool enable) {
    SetAnimator(detail::World(), entityId, keyHash, enable);
}

// Two different absences: a missing Animator record throws from Get, while a record with an empty
// link is passed over silently.
void AnimatorHelper::SetAnimator(engine::ecs::World& world, int entityId, int keyHash, bool enable) {
    if (engine::Animator* animator = world.Get<Ecs::Animator>(entityId).animator.Get())
        animator->SetBool(keyHash, enable);
}

// Swaps the link inside an existing record, so the walker parts must have been added before.
void AnimatorHelper::SetNewAnimator(int entityId, engine::Animator* animator) {
    detail::World().Get<Ecs::Animator>(entityId).animator.Reset(animator);
}

void AnimatorHelper::SetLayerWeight(int entityId, int layerIdx, float weight) {
    SetLayerWeight(detail::World(), entityId, layerIdx, weight);
}

void AnimatorHelper::SetLayerWeight(engine::ecs::World& world, int entityId, int layerIdx, float weight) {
    engine::Animator* animator = world.Get<Ecs::Animator>(entityId).animator.Get();
    if (animator && animator->IsActiveAndEnabled()) animator->SetLayerWeight(layerIdx, weight);
}

float AnimatorHelper::GetLayerWeight(int entityId, int layerIdx) {
    engine::Animator* animator = detail::World().Get<Ecs::Animator>(entityId).animator.Get();
    // Reads the weight from a disabled animator as well, although SetLayerWeight would not write
    // to it. Without an animator the answer is 0.
    return animator ? animator->GetLayerWeight(layerIdx) : 0.0f;
}

// [SECTION] CommonHelper, CanvasHelper, FullHelper

void CommonHelper::AddDelayAction(int entityId, float startDelay, std::function<void()> startAction, float endDelay,
                                  std::function<void()> callback) {
    engine::ecs::World& world = detail::World();
    // Replacing a pending action would drop its callback and leave the entity waiting for ever;
    // refused the same way as a second walk request.
    if (world.Has<Ecs::DelayAction>(entityId))
        throw std::logic_error("Entity " + std::to_string(entityId) +
                               " already has a delayed action; add the next one when it has ended");
    // Nothing runs here, even with a start delay of 0; DelayActionSystem runs the action when it
    // next visits the record.
    Ecs::DelayAction& delay = world.Add<Ecs::DelayAction>(entityId);
    delay.startDelay = startDelay;
    delay.aciton = std::move(startAction);
    delay.endDelay = endDelay;
    delay.callback = std::move(callback);
}

void CanvasHelper::ShowCanvas(int entityId, bool enable) {
    detail::World().Add<Ecs::ShowCanvas>(entityId).enabled = enable;
}

void FullHelper::AddFullStorage(int entityId) {
    engine::ecs::World& world = detail::World();
    // Get comes first, so an entity without a processing table throws before its pose or smoke is
    // touched.
    const Ecs::ProcessingTable& table = world.Get<Ecs::ProcessingTable>(entityId);
    AnimatorHelper::SetAnimator(entityId, Project::Helper::AnimatorHelper::IS_WORKING_HASH, false);
    if (engine::ParticleSystem* smoke = table.vfx_Smoke.Get()) smoke->Stop();
    // GetOrAdd lets a table that is already marked full be reported again.
    world.GetOrAdd<Ecs::OutputFull>(entityId);
}

// [SECTION] StorageHelper

Ecs::SlotsDic& StorageHelper::AddSlotsDicComponent(int entityId, std::shared_ptr<Ecs::SlotCountMap> slotsDic) {
    // A second call for the same entity keeps the record and points it at the new map.
    Ecs::SlotsDic& record = detail::World().GetOrAdd<Ecs::SlotsDic>(entityId);
    record.slotsDic = std::move(slotsDic);
    return record;
}

void StorageHelper::AddCarrierComponent(int entityId) { detail::World().GetOrAdd<Ecs::CarrierComponent>(entityId); }

void StorageHelper::SetCapacity(int entityId, int capacity) {
    // Requests do not add up: setting 10 and then 12 before the record is consumed leaves 12.
    detail::World().GetOrAdd<Ecs::SetCapacity>(entityId).newCapacity = capacity;
}

// [SECTION] CounterHelper

int CounterHelper::CreateCounterEntity(engine::SceneObject& counterObject, engine::Vec3 startPosition,
                                       std::vector<Ecs::TransformRef> linePoints) {
    engine::ecs::World& world = detail::World();
    const int entity = EcsEntityHelper::CreateEntity(counterObject).entityId;
    Ecs::LineUp& line = world.Add<Ecs::LineUp>(entity);
    line.startPosition = startPosition;
    line.linePoints = std::move(linePoints);
    Ecs::AddStoreItem& restock = world.Add<Ecs::AddStoreItem>(entity);
    restock.timer = 0;
    restock.time = 1;
    return entity;
}

Ecs::Cahsier& CounterHelper::AddCashierComponent(int entityId) {
    // An entity that already has a cashier gets its existing record back.
    return detail::World().GetOrAdd<Ecs::Cahsier>(entityId);
}

void CounterHelper::RemoveCashierComponent(int entityId) { detail::World().DeleteIfPresent<Ecs::Cahsier>(entityId); }

// [SECTION] WalkerHelper

void WalkerHelper::AddWalkerComponents(int entityId, engine::SceneObject& object, float moveSpeed,
                                       float targetDegree, Ecs::TransformRef rotateRoot,
                                       engine::Animator* animator) {
    // Meant for an entity that has none of these records yet, as right after CreateEntity. The
    // caller supplies the animator and rotate root; the body and path agent are looked up on the
    // object.
    engine::ecs::World& world = detail::World();
    world.Add<Ecs::Move>(entityId).moveSpeed = moveSpeed;
    world.Add<Ecs::Transform>(entityId).transform = &object.GetTransform();
    Ecs::Rotate& rotate = world.Add<Ecs::Rotate>(entityId);
    rotate.rotateSpeed = 1080;
    rotate.targetDegree = targetDegree;
    // Turning goes to the rotate root, while the Transform record holds the object's own
    // transform, so the two may be different nodes.
    rotate.transform = std::move(rotateRoot);
    // The record is added even when the object has no such component, so code reading it must
    // expect an empty link. The same goes for the Seeker below.
    world.Add<Ecs::Rigidbody>(entityId).rigidbody.Reset(object.TryGetComponent<engine::Rigidbody>());
    world.Add<Ecs::Animator>(entityId).animator.Reset(animator);
    world.Add<Ecs::Seeker>(entityId).seeker.Reset(object.TryGetComponent<PathSeeker>());
}

// [SECTION] BonusScoreHelper, CleanerHelper

void BonusScoreHelper::AddBonusScore(int entityId, float bonusScore) {
    engine::ecs::World& world = detail::World();
    if (world.Has<Ecs::IsBonus>(entityId)) return;
    // Points pile up in one record until it is consumed: 2 and then 3 give 5.
    world.GetOrAdd<Ecs::BonusScoreAdd>(entityId).addValue += bonusScore;
}

int CleanerHelper::CreateCleanerEntity(engine::SceneObject& cleanerObject, float moveSpeed,
                                       Ecs::TransformRef rotateRoot, engine::Animator* animator,
                                       bool chefTableOrder) {
    const int entity = EcsEntityHelper::CreateEntity(cleanerObject).entityId;
    // The start yaw is 0, and rotateRoot is moved away here, so it must not be used afterwards.
    WalkerHelper::AddWalkerComponents(entity, cleanerObject, moveSpeed, 0, std::move(rotateRoot), animator);
    if (chefTableOrder) detail::World().Add<Ecs::TableOrder>(entity);
    return entity;
}

void CleanerHelper::SetWork(int entityId, bool isWork) {
    engine::ecs::World& world = detail::World();
    // Starting and stopping both drop the task in progress first, so no target or half-done step
    // carries over. DeleteIfPresent is needed because the cleaner may hold just some of these
    // records.
    world.DeleteIfPresent<Ecs::TargetTable>(entityId);
    world.DeleteIfPresent<Ecs::MoveToTarget>(entityId);
    world.DeleteIfPresent<Ecs::PutTrash>(entityId);
    world.DeleteIfPresent<Ecs::TargetTrashCan>(entityId);
    world.DeleteIfPresent<Ecs::TakeTrash>(entityId);
    world.DeleteIfPresent<Ecs::NeedClean>(entityId);
    if (!isWork) {
        world.DeleteIfPresent<Ecs::CleanerWorking>(entityId);
        return;
    }
    // Calling this for a cleaner already at work keeps its CleanerWorking record but sends it back
    // to the taking step.
    world.GetOrAdd<Ecs::CleanerWorking>(entityId);
    world.GetOrAdd<Ecs::GoTakeing>(entityId);
}

}  // namespace Project::Helper::EcsComponentHelper
