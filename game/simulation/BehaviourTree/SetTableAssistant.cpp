#include "game/simulation/BehaviourTree/SetTableAssistant.h"

#include "game/simulation/BehaviourTree/StaffOwner.h"
#include "game/stations/Cleaner.h"
#include "game/stations/EatInTable.h"

namespace Project::GamePlay::BehaviourTree {

engine::bt::TaskStatus SetTableAssistant::OnUpdate() {
    EatInSystem::EatInTable* table = sharedTable.Get().Get();
    EatInSystem::Cleaner* cleaner = StaffOwner::Cleaner(*this);
    if (!table || !cleaner) return engine::bt::TaskStatus::Failure;
    table->serveAssistant.Reset(&cleaner->Owner());
    return engine::bt::TaskStatus::Success;
}

}  // namespace Project::GamePlay::BehaviourTree
