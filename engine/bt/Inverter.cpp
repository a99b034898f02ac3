/*
 * Ticks the one child and swaps its finished result, failing when there is no child.
 */
#include "engine/bt/Inverter.h"

namespace engine::bt {

TaskStatus Inverter::OnUpdate() {
    if (!HasChild()) return TaskStatus::Failure;
    switch (Child().Tick()) {
        case TaskStatus::Success: return TaskStatus::Failure;
        case TaskStatus::Failure: return TaskStatus::Success;
        case TaskStatus::Running: return TaskStatus::Running;
    }
    // Reached only if the status is none of the three enumerators.
    return TaskStatus::Failure;
}

}  // namespace engine::bt
