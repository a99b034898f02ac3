/*
 * Moves a single item per run, checking both ends before touching either.
 */
#include "game/simulation/BehaviourTree/GetItemOnStorage.h"

#include "game/stations/Carrier.h"
#include "game/stations/SingleItemStorage.h"

namespace Project::GamePlay::BehaviourTree {

engine::bt::TaskStatus GetItemOnStorage::OnUpdate() {
    Carrier* carrier = sharedCarrier.Get().Get();
    SingleItemStorage* storage = sharedStorage.Get().Get();
    // Room is tested before Withdraw, since an item taken out for a full carrier would have
    // nowhere to go.
    if (!carrier || !storage || carrier->IsFull() || storage->IsEmpty()) return engine::bt::TaskStatus::Failure;
    engine::SceneObject* item = storage->Withdraw();
    if (!item) return engine::bt::TaskStatus::Failure;
    carrier->Store(item);
    return engine::bt::TaskStatus::Success;
}

}  // namespace Project::GamePlay::BehaviourTree
