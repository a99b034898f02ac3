/*
 * Lets the table choose the zone, then publishes that zone and its target point together; a
 * missing table or zone fails and leaves both outputs untouched.
 */
#include "game/simulation/BehaviourTree/GetCleanableZone.h"

#include "game/stations/CleanZone.h"
#include "game/stations/EatInTable.h"

namespace Project::GamePlay::BehaviourTree {

engine::bt::TaskStatus GetCleanableZone::OnUpdate() {
    EatInSystem::EatInTable* table = servingTable.Get().Get();
    CleanZone* zone = table ? table->GetCleanableZone() : nullptr;
    if (!zone) return engine::bt::TaskStatus::Failure;
    cleanZone.Set(engine::Ref<CleanZone>(zone));
    // Falls back to the zone's own object without a cleanerPoint.
    cleanZoneTarget.Set(engine::Ref<engine::SceneObject>(zone->cleanerPoint ? zone->cleanerPoint.Get() : &zone->Owner()));
    return engine::bt::TaskStatus::Success;
}

}  // namespace Project::GamePlay::BehaviourTree
