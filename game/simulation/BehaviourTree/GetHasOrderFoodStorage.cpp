/*
 * Goes from the cleaner's service area to the AreaProp registered for it, asks that for its
 * non-empty food storages and draws one. A missing link fails the task before either output is
 * written, so storage and point change together.
 */
#include "game/simulation/BehaviourTree/GetHasOrderFoodStorage.h"

#include <random>
#include <vector>

#include "game/framework/SceneVariables.h"
#include "game/framework/VantoUtility.h"
#include "game/progression/AreaProp.h"
#include "game/simulation/BehaviourTree/StaffOwner.h"
#include "game/simulation/CustomerManager.h"
#include "game/stations/Cleaner.h"
#include "game/stations/SingleItemStorage.h"

namespace Project::GamePlay::BehaviourTree {

void GetHasOrderFoodStorage::OnAwake() { cleaner_ = StaffOwner::Cleaner(*this); }

engine::bt::TaskStatus GetHasOrderFoodStorage::OnUpdate() {
    if (!cleaner_) return engine::bt::TaskStatus::Failure;
    ::SceneVariables* registry = CustomerManager::SceneVariables();
    if (!registry) return engine::bt::TaskStatus::Failure;
    const auto found = registry->AreaPropDic().find(cleaner_->serviceArea);
    // The area may be absent from the dictionary or present with a null prop; both fail.
    if (found == registry->AreaPropDic().end() || !found->second) return engine::bt::TaskStatus::Failure;
    AreaProp* area = found->second;
    const std::vector<SingleItemStorage*> storages = area->GetNotEmptyAreaItemFoodStorage();
    // Must precede the draw: with no storages, size() - 1 would wrap to the largest size_t.
    if (storages.empty()) return engine::bt::TaskStatus::Failure;
    // Both bounds are inclusive, so three storages give 0 to 2, equally likely.
    std::uniform_int_distribution<size_t> pick(0, storages.size() - 1);
    SingleItemStorage* storage = storages[pick(VantoUtility::Random())];
    targetStorage.Set(engine::Ref<SingleItemStorage>(storage));
    engine::Transform* point = storage->GetAssistPoint();
    targetPoint.Set(engine::Ref<engine::SceneObject>(point ? &point->Owner() : &storage->Owner()));
    return engine::bt::TaskStatus::Success;
}

}  // namespace Project::GamePlay::BehaviourTree
