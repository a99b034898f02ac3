/*
 * Picks a sink for the cleaner and publishes it with the point to walk to; a failed tick leaves
 * both shared variables as they were.
 */
#include "game/simulation/BehaviourTree/GetAvaliableSink.h"

#include "game/simulation/BehaviourTree/StaffOwner.h"
#include "game/simulation/CustomerManager.h"
#include "game/stations/Cleaner.h"
#include "game/stations/WashUpSink.h"

namespace Project::GamePlay::BehaviourTree {

void GetAvaliableSink::OnStart() { cleaner_ = StaffOwner::Cleaner(*this); }

engine::bt::TaskStatus GetAvaliableSink::OnUpdate() {
    if (!cleaner_) return engine::bt::TaskStatus::Failure;
    EatInSystem::WashUpSink* sink = cleaner_->specifiedSink.Get();
    // The search runs only when the cleaner has no sink specified for it.
    if (!sink) sink = CustomerManager::GetAvaliableNearestSink(cleaner_->Owner().GetTransform());
    if (!sink) return engine::bt::TaskStatus::Failure;
    washUpSink.Set(engine::Ref<EatInSystem::WashUpSink>(sink));
    // Without a cleanerPoint the sink's own object becomes the target.
    targetPoint.Set(engine::Ref<engine::SceneObject>(sink->cleanerPoint ? sink->cleanerPoint.Get() : &sink->Owner()));
    return engine::bt::TaskStatus::Success;
}

}  // namespace Project::GamePlay::BehaviourTree
