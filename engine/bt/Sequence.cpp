/*
 * Moves on past successful children; a child that fails or is still Running ends the pass.
 */
#include "engine/bt/Sequence.h"

namespace engine::bt {

TaskStatus Sequence::OnUpdate() { return RunChildren(TaskStatus::Success); }

}  // namespace engine::bt
