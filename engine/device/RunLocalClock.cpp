/*
 * Computes each reading afresh from the fixed start and the unscaled seconds, so no error builds
 * up.
 */
#include "engine/device/RunLocalClock.h"

namespace engine {

LocalClock::TimePoint RunLocalClock::Now() const {
    return start_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                        std::chrono::duration<double>(time_.unscaledTime));
}

}  // namespace engine
