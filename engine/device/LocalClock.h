#pragma once
// The device's local wall clock. The game reads "now" only through this interface so that tests and
// headless runs can drive a manual clock; the clock the player cannot set is a second instance.
#include <chrono>
#include <optional>
#include <string>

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
    // Throws std::out_of_range for a moment a time point cannot hold (see kFirstYear).
    static TimePoint Join(const LocalDateTime& local, std::chrono::seconds zoneOffset);

    // The years whose every moment a time point holds: 64-bit nanoseconds since 1970 reach from
    // 1677-09-21 to 2262-04-11, and a moment beyond them would wrap to a date centuries away.
    static constexpr int kFirstYear = 1678;
    static constexpr int kLastYear = 2261;
    static bool InRange(const LocalDateTime& local) { return local.year >= kFirstYear && local.year <= kLastYear; }
    // Empty when `local` lies in those years; else a sentence that says why it was refused.
    static std::optional<std::string> RangeError(const LocalDateTime& local);
};

}  // namespace engine
