/*
 * Starts a walk by putting a Seek on the staff member's entity, then reports on it from OnUpdate.
 * The two halves meet in a shared flag that the path callback raises on arrival. With
 * needArriveToTarget off, the task succeeds at once while the entity walks on, and the callback
 * later turns the walking animation off.
 */
#include "game/simulation/BehaviourTree/MoveToTarget.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/ecs/World.h"
#include "game/simulation/AnimatorParameters.h"
#include "game/simulation/BehaviourTree/StaffOwner.h"
#include "game/simulation/EcsComponentHelper.h"
#include "game/simulation/FoodWorld.h"
#include "game/simulation/LinkComponents.h"
#include "game/simulation/MovementComponents.h"
#include "game/simulation/RoadStats.h"
#include "game/simulation/RotateHelper.h"

namespace Project::GamePlay::BehaviourTree {

namespace Facade = Helper::EcsComponentHelper;

void MoveToTarget::OnStart() {
    // A new flag for each run: a late callback from an earlier run raises its own old flag and
    // cannot end this one.
    arrived_ = std::make_shared<bool>(false);
    const int entity = StaffOwner::Entity(*this);
    engine::SceneObject* target = targetPoint.Get().Get();
    if (entity < 0 || !target) return;
    engine::ecs::World& world = FoodWorld::Instance().EcsWorld();
    const float speed = world.Get<Ecs::Move>(entity).moveSpeed;
    const engine::Vec3 position = world.Get<Ecs::Transform>(entity).transform->Position();
    const engine::Vec3 goal = target->GetTransform().Position();

    // Weak links only: the path callback may run after this run ended or the target went away.
    auto arrival = [arrived = arrived_, entity, point = engine::Ref<engine::SceneObject>(target),
                    rotate = needRotateToTarget, arrive = needArriveToTarget] {
        *arrived = true;
        FoodWorld* food = FoodWorld::TryInstance();
        if (!food || !food->world || !food->world->IsAlive(entity)) return;
        if (rotate && point) Facade::RotateHelper::ModifyRotate(entity, point->GetTransform().Rotation());
        if (!arrive) Facade::AnimatorHelper::SetAnimator(entity, Helper::AnimatorHelper::IS_MOVING_HASH, false);
    };
    // Reach is the distance covered in one fixed step: at speed 3 and a step of 0.02 it is 0.06,
    // so a goal 0.05 away counts as reached and no path is requested.
    const float reach = speed * engine::Time::FixedDeltaTime();
    const engine::Vec3 d = goal - position;
    // Squared lengths are compared, which spares a square root.
    if (d.x * d.x + d.y * d.y + d.z * d.z <= reach * reach) {
        arrival();
        return;
    }
    Ecs::Seek& seek = world.GetOrAdd<Ecs::Seek>(entity);
    seek.target = goal;
    // A trip is a walk that needed a path; standing where it already is counts for nothing.
    seek.pathCallback = [arrival = std::move(arrival)] {
        // Counted here and not in arrival, which the short-distance case above calls too.
        ++RoadStats::Current().staffTrips;
        arrival();
    };
    if (!needArriveToTarget) Facade::AnimatorHelper::SetAnimator(entity, Helper::AnimatorHelper::IS_MOVING_HASH, true);
}

engine::bt::TaskStatus MoveToTarget::OnUpdate() {
    if (!needArriveToTarget) return engine::bt::TaskStatus::Success;
    // A target destroyed during the walk reads as null, so the task fails instead of running on.
    if (!targetPoint.Get() || StaffOwner::Entity(*this) < 0) return engine::bt::TaskStatus::Failure;
    return *arrived_ ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Running;
}

}  // namespace Project::GamePlay::BehaviourTree
