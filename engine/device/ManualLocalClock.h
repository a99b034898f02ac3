#pragma once
// A clock that moves only when told: tests and headless runs set and advance it.
#include "engine/device/LocalClock.h"

namespace engine {

class ManualLocalClock final : public LocalClock {
public:
    explicit ManualLocalClock(TimePoint start = TimePoint{}, std::chrono::seconds zoneOffset = {})
        : now_(start), zoneOffset_(zoneOffset) {}

    TimePoint Now() const override { return now_; }
    std::chrono::seconds ZoneOffset(TimePoint) const override { return zoneOffset_; }

    void Set(TimePoint now) { now_ = now; }
    // Sets the time the local wall clock shows, in this clock's zone.
    void SetLocal(const LocalDateTime& local) { now_ = Join(local, zoneOffset_); }
    // May be negative: the player can set a device clock back.
    void Advance(std::chrono::system_clock::duration by) { now_ += by; }
    void AdvanceSeconds(double seconds);
    void SetZoneOffset(std::chrono::seconds offset) { zoneOffset_ = offset; }

private:
    TimePoint now_;
    std::chrono::seconds zoneOffset_;
};

}  // namespace engine
