/*
 * Counts the finished runs of the child, ticking it at most once per tick of its own.
 */
#include "engine/bt/Repeater.h"

namespace engine::bt {

void Repeater::OnStart() { completed_ = 0; }

TaskStatus Repeater::OnUpdate() {
    if (!HasChild()) return TaskStatus::Failure;
    if (!repeatForever && count <= 0) return TaskStatus::Success;
    const TaskStatus status = Child().Tick();
    if (status == TaskStatus::Running) return TaskStatus::Running;
    // A failure that ends the repeater is not counted in completed_.
    if (status == TaskStatus::Failure && endOnFailure) return TaskStatus::Failure;
    ++completed_;
    // With a count of 3, runs one and two answer Running and the third makes completed_ 3 and
    // succeeds.
    if (!repeatForever && completed_ >= count) return TaskStatus::Success;
    return TaskStatus::Running;
}

}  // namespace engine::bt
