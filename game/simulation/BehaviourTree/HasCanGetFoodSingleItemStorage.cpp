/*
 * Passes the cleaner's service area and the item type to CustomerManager and turns its yes or no
 * into a task status; no storage is published.
 */
#include "game/simulation/BehaviourTree/HasCanGetFoodSingleItemStorage.h"

#include "game/simulation/BehaviourTree/StaffOwner.h"
#include "game/simulation/CustomerManager.h"
#include "game/stations/Cleaner.h"

namespace Project::GamePlay::BehaviourTree {

void HasCanGetFoodSingleItemStorage::OnAwake() { cleaner_ = StaffOwner::Cleaner(*this); }

engine::bt::TaskStatus HasCanGetFoodSingleItemStorage::OnUpdate() {
    // The null test comes first, so serviceArea is never read without a cleaner.
    return cleaner_ && CustomerManager::HasCanGetFoodSingleItemStorage(cleaner_->serviceArea, itemType.Get())
               ? engine::bt::TaskStatus::Success
               : engine::bt::TaskStatus::Failure;
}

}  // namespace Project::GamePlay::BehaviourTree
