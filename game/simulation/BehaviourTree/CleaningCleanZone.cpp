/*
 * Starts a wipe when none is under way, then polls the zone each tick until it is no longer dirty.
 */
#include "game/simulation/BehaviourTree/CleaningCleanZone.h"

#include "game/simulation/BehaviourTree/StaffOwner.h"
#include "game/stations/Cleaner.h"
#include "game/stations/CleanZone.h"

namespace Project::GamePlay::BehaviourTree {

void CleaningCleanZone::OnStart() { cleaner_ = StaffOwner::Cleaner(*this); }

engine::bt::TaskStatus CleaningCleanZone::OnUpdate() {
    CleanZone* zone = cleanZone.Get().Get();
    if (!zone) return engine::bt::TaskStatus::Failure;
    ICharacterCleaning* cleaning = zone->CharacterCleaning();
    // The IsCleaning test keeps later ticks from starting again a wipe that is already running. A
    // zone found clean succeeds without one.
    if (cleaning && !cleaning->IsCleaning() && zone->Dirty())
        cleaning->StartCleaning(cleaner_ ? cleaner_->CleanTime() : 0);
    return zone->Dirty() ? engine::bt::TaskStatus::Running : engine::bt::TaskStatus::Success;
}

}  // namespace Project::GamePlay::BehaviourTree
