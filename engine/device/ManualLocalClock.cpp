/*
 * Moves the held moment by fractional seconds, cutting what is finer than its tick.
 */
#include "engine/device/ManualLocalClock.h"

namespace engine {

void ManualLocalClock::AdvanceSeconds(double seconds) {
    now_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(seconds));
}

}  // namespace engine
