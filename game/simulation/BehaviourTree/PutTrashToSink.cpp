/*
 * Sends one item from the carrier towards the sink in a single update, and fails on a missing
 * sink, a missing carrier or an empty one.
 */
#include "game/simulation/BehaviourTree/PutTrashToSink.h"

#include "game/stations/Carrier.h"
#include "game/stations/WashUpSink.h"

namespace Project::GamePlay::BehaviourTree {

engine::bt::TaskStatus PutTrashToSink::OnUpdate() {
    EatInSystem::WashUpSink* target = sink.Get().Get();
    Carrier* from = carrier.Get().Get();
    if (!target || !from || from->IsEmpty()) return engine::bt::TaskStatus::Failure;
    // Without a recycle point the sink's own object is the destination.
    engine::SceneObject* point = target->recyclePoint ? target->recyclePoint.Get() : &target->Owner();
    from->RecycleWithdrawToTransform(point->GetTransform(), {});
    return engine::bt::TaskStatus::Success;
}

}  // namespace Project::GamePlay::BehaviourTree
