/*
 * Succeeds while StaffQueries finds a table to serve for the staff member's Cleaner, and fails
 * when there is no such table or no Cleaner.
 */
#include "game/simulation/BehaviourTree/HasOrderingCustomer.h"

#include "game/simulation/BehaviourTree/StaffOwner.h"
#include "game/simulation/BehaviourTree/StaffQueries.h"
#include "game/stations/Cleaner.h"

namespace Project::GamePlay::BehaviourTree {

// The Cleaner is kept from here on, so the tree needs its owner before the task awakes.
void HasOrderingCustomer::OnAwake() { cleaner_ = StaffOwner::Cleaner(*this); }

engine::bt::TaskStatus HasOrderingCustomer::OnUpdate() {
    return cleaner_ && StaffQueries::NeedServeTable(*cleaner_) ? engine::bt::TaskStatus::Success
                                                               : engine::bt::TaskStatus::Failure;
}

}  // namespace Project::GamePlay::BehaviourTree
