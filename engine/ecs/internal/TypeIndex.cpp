/*
 * Hands out process-wide numbers from zero, atomically, one per call.
 */
#include "engine/ecs/internal/TypeIndex.h"

#include <atomic>

namespace engine::ecs::detail {

std::size_t NextTypeIndex() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

}  // namespace engine::ecs::detail
