/*
 * Asks CustomerManager for a storage in the cleaner's service area for this item type, then
 * publishes it and a point to walk to. Both outputs are written only on success, so a failed tick
 * leaves earlier values in place.
 */
#include "game/simulation/BehaviourTree/GetCanPutFoodSingleItemStorage.h"

#include "game/simulation/BehaviourTree/StaffOwner.h"
#include "game/simulation/CustomerManager.h"
#include "game/stations/Cleaner.h"
#include "game/stations/SingleItemStorage.h"

namespace Project::GamePlay::BehaviourTree {

void GetCanPutFoodSingleItemStorage::OnAwake() { cleaner_ = StaffOwner::Cleaner(*this); }

engine::bt::TaskStatus GetCanPutFoodSingleItemStorage::OnUpdate() {
    if (!cleaner_) return engine::bt::TaskStatus::Failure;
    SingleItemStorage* storage = CustomerManager::GetCanPutFoodSingleItemStorage(cleaner_->Owner().GetTransform(), cleaner_->serviceArea, itemType.Get());
    if (!storage) return engine::bt::TaskStatus::Failure;
    singleItemStorage.Set(engine::Ref<SingleItemStorage>(storage));
    engine::Transform* point = storage->GetAssistPoint();
    // A null assist point makes the storage's own object the target; otherwise the object owning
    // the point is used.
    targetPoint.Set(engine::Ref<engine::SceneObject>(point ? &point->Owner() : &storage->Owner()));
    return engine::bt::TaskStatus::Success;
}

}  // namespace Project::GamePlay::BehaviourTree
