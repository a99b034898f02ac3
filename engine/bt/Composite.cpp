/*
 * Steps through the children with an index that is kept between ticks, so a Running child is
 * resumed without ticking the earlier ones again.
 */
#include "engine/bt/Composite.h"

namespace engine::bt {

void Composite::OnStart() { current_ = 0; }

TaskStatus Composite::RunChildren(TaskStatus continueOn) {
    while (current_ < ChildCount()) {
        const TaskStatus status = ChildAt(current_).Tick();
        if (status != continueOn) return status;
        ++current_;
    }
    // Also the answer without children: an empty sequence succeeds, an empty selector fails.
    return continueOn;
}

}  // namespace engine::bt
