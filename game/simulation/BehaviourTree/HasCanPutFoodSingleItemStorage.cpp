/*
 * Puts the question of room for the item type in the cleaner's service area to CustomerManager,
 * and reports only yes or no.
 */
#include "game/simulation/BehaviourTree/HasCanPutFoodSingleItemStorage.h"

#include "game/simulation/BehaviourTree/StaffOwner.h"
#include "game/simulation/CustomerManager.h"
#include "game/stations/Cleaner.h"

namespace Project::GamePlay::BehaviourTree {

void HasCanPutFoodSingleItemStorage::OnAwake() { cleaner_ = StaffOwner::Cleaner(*this); }

engine::bt::TaskStatus HasCanPutFoodSingleItemStorage::OnUpdate() {
    // Without a cleaner the query is skipped and the answer is Failure.
    return cleaner_ && CustomerManager::HasCanPutFoodSingleItemStorage(cleaner_->serviceArea, itemType.Get())
               ? engine::bt::TaskStatus::Success
               : engine::bt::TaskStatus::Failure;
}

}  // namespace Project::GamePlay::BehaviourTree
