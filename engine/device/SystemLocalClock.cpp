#include "engine/device/SystemLocalClock.h"

#include <ctime>

namespace engine {

LocalClock::TimePoint SystemLocalClock::Now() const { return std::chrono::system_clock::now(); }

std::chrono::seconds SystemLocalClock::ZoneOffset(TimePoint at) const {
    std::time_t t = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) return std::chrono::seconds{0};
    return std::chrono::seconds{local.tm_gmtoff};
}

}  // namespace engine
