#include "game/simulation/BehaviourTree/SetTableAssistant.h"

#include "game/simulation/BehaviourTree/StaffOwner.h"
#include "game/simulation/BehaviourTree/StaffQueries.h"
#include "game/stations/Cleaner.h"
#include "game/stations/EatInTable.h"

namespace Project::GamePlay::BehaviourTree {

engine::bt::TaskStatus SetTableAssistant::OnUpdate() {
    EatInSystem::EatInTable* table = sharedTable.Get().Get();
    EatInSystem::Cleaner* cleaner = StaffOwner::Cleaner(*this);
    if (!table || !cleaner) return engine::bt::TaskStatus::Failure;
    // One claim per staff member: a claim left behind when a tree moves to another table (serving
    // after a trash run, say) would keep that table from every wipe search for good.
    EatInSystem::EatInTable* held = cleaner->targetTable.Get();
    if (held && held != table) StaffQueries::ReleaseIfClaimedBy(*held, *cleaner);
    table->serveAssistant.Reset(&cleaner->Owner());
    cleaner->targetTable.Reset(table);
    return engine::bt::TaskStatus::Success;
}

}  // namespace Project::GamePlay::BehaviourTree
