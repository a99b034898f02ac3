#pragma once
#include "engine/device/LocalClock.h"

namespace engine {

// The operating system's clock and time zone.
class SystemLocalClock final : public LocalClock {
public:
    TimePoint Now() const override;
    std::chrono::seconds ZoneOffset(TimePoint at) const override;
};

}  // namespace engine
