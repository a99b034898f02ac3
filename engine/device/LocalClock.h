#pragma once
// The device's local wall clock. The game reads "now" only through this interface so that tests and
// headless runs can drive a manual clock; the clock the player cannot set is a second instance.
#include <chrono>

namespace engine {

// A local date-time broken into calendar fields (whole seconds).
struct LocalDateTime {
    int year = 1970;
    int month = 1;      // 1..12
    int day = 1;        // 1..31
    int hour = 0;       // 0..23
    int minute = 0;     // 0..59
    int second = 0;     // 0..59
    int dayOfWeek = 4;  // 0 Sunday .. 6 Saturday
    int dayOfYear = 1;  // 1..366

    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

class LocalClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    virtual ~LocalClock() = default;

    virtual TimePoint Now() const = 0;
    // Local time minus UTC at the given instant (daylight saving may change it).
    virtual std::chrono::seconds ZoneOffset(TimePoint at) const = 0;

    LocalDateTime LocalNow() const { return ToLocal(Now()); }
    LocalDateTime ToLocal(TimePoint at) const { return Split(at, ZoneOffset(at)); }
    // The instant at which the local wall clock shows `local` (dayOfWeek and dayOfYear are ignored).
    TimePoint FromLocal(const LocalDateTime& local) const;

    static LocalDateTime Split(TimePoint at, std::chrono::seconds zoneOffset);
    static TimePoint Join(const LocalDateTime& local, std::chrono::seconds zoneOffset);
};

}  // namespace engine
