/*
 * Moves on past failed children; a child that succeeds or is still Running ends the pass.
 */
#include "engine/bt/Selector.h"

namespace engine::bt {

TaskStatus Selector::OnUpdate() { return RunChildren(TaskStatus::Failure); }

}  // namespace engine::bt
