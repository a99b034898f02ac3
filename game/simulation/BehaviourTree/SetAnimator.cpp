/*
 * Writes one bool animator parameter through the staff member's entity and succeeds in the same
 * update; it fails without an entity.
 */
#include "game/simulation/BehaviourTree/SetAnimator.h"

#include "engine/anim/Animator.h"
#include "game/simulation/BehaviourTree/StaffOwner.h"
#include "game/simulation/EcsComponentHelper.h"

namespace Project::GamePlay::BehaviourTree {

engine::bt::TaskStatus SetAnimator::OnUpdate() {
    const int entity = StaffOwner::Entity(*this);
    if (entity < 0) return engine::bt::TaskStatus::Failure;
    // The parameter is given by name and hashed on each update.
    Helper::EcsComponentHelper::AnimatorHelper::SetAnimator(entity, engine::Animator::StringToHash(animatorHashString),
                                                            enable);
    return engine::bt::TaskStatus::Success;
}

}  // namespace Project::GamePlay::BehaviourTree
