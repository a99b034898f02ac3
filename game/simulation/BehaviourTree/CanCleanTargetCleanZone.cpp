/*
 * Answers in one tick whether the tree's owner may wipe the zone, reading the zone's state first
 * and the table's claim second.
 */
#include "game/simulation/BehaviourTree/CanCleanTargetCleanZone.h"

#include "game/simulation/BehaviourTree/StaffOwner.h"
#include "game/stations/CleanZone.h"
#include "game/stations/EatInTable.h"

namespace Project::GamePlay::BehaviourTree {

engine::bt::TaskStatus CanCleanTargetCleanZone::OnUpdate() {
    CleanZone* zone = cleanZone.Get().Get();
    EatInSystem::EatInTable* table = targetTable.Get().Get();
    if (!zone || !table || !zone->Dirty() || zone->isPlayerCleaning) return engine::bt::TaskStatus::Failure;
    engine::SceneObject* asker = StaffOwner::Object(*this);
    // Testing asker matters because a missing owner would otherwise equal the null of an unclaimed
    // table and pass.
    return asker && table->serveAssistant.Get() == asker ? engine::bt::TaskStatus::Success
                                                         : engine::bt::TaskStatus::Failure;
}

}  // namespace Project::GamePlay::BehaviourTree
