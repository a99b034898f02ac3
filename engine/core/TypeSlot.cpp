/*
 * Hands out 0, 1, 2 and onwards, atomically across threads.
 */
#include "engine/core/TypeSlot.h"

#include <atomic>

namespace engine {

std::size_t NextTypeSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

}  // namespace engine
