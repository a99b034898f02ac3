/*
 * Takes at most one item per run from the table's storage to the front carrier, and fails only
 * when the table is missing.
 */
#include "game/simulation/BehaviourTree/GetTrashOnTable.h"

#include "game/simulation/BehaviourTree/StaffOwner.h"
#include "game/stations/Cleaner.h"
#include "game/stations/EatInTable.h"

namespace Project::GamePlay::BehaviourTree {

engine::bt::TaskStatus GetTrashOnTable::OnUpdate() {
    EatInSystem::EatInTable* target = table.Get().Get();
    if (!target) return engine::bt::TaskStatus::Failure;
    EatInSystem::Cleaner* cleaner = StaffOwner::Cleaner(*this);
    EatInSystem::EatInTableStorage* pile = target->storage.Get();
    Carrier* front = cleaner ? cleaner->FrontCarrier() : nullptr;
    // An empty pile, a missing carrier or a null withdrawal still leads to Success, so Success
    // does not prove that an item moved.
    if (pile && front && !pile->IsEmpty())
        if (engine::SceneObject* item = pile->Withdraw()) front->Store(item);
    return engine::bt::TaskStatus::Success;
}

}  // namespace Project::GamePlay::BehaviourTree
