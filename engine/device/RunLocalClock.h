#pragma once
// The device clock of a replayable run: a fixed start moment plus the run's real (unscaled) time.
// One start moment and one input script read the same dates on every machine, and time goes on
// while the game is paused or in the background, as a device clock does.
#include "engine/core/Time.h"
#include "engine/device/LocalClock.h"

namespace engine {

class RunLocalClock final : public LocalClock {
public:
    // `time` must outlive the clock (the application's time).
    RunLocalClock(TimePoint start, const Time& time, std::chrono::seconds zoneOffset = {})
        : start_(start), time_(time), zoneOffset_(zoneOffset) {}

    TimePoint Now() const override;
    std::chrono::seconds ZoneOffset(TimePoint) const override { return zoneOffset_; }

private:
    TimePoint start_;
    const Time& time_;
    std::chrono::seconds zoneOffset_;
};

}  // namespace engine
