/*
 * Turns the reading of the system clock, or of the reader passed in, into LocalClock time points.
 * Seconds are compared with the allowed years as plain integers before any conversion to the
 * clock's finer ticks, where a far-off date could overflow. Now holds such a date at the nearer
 * end, while RangeError describes it from a reading of its own.
 */
#include "engine/device/SystemLocalClock.h"

#include <ctime>

#include "engine/log/Log.h"

namespace engine {

namespace {

using namespace std::chrono;

// The first and last second of LocalClock's years, in seconds since 1970 (UTC).
constexpr int64_t kFirstSecond =
    sys_seconds{sys_days{year{LocalClock::kFirstYear} / January / 1}}.time_since_epoch().count();
// 86399 seconds after midnight is 23:59:59, so the whole last day counts as inside.
constexpr int64_t kLastSecond =
    sys_seconds{sys_days{year{LocalClock::kLastYear} / December / 31}}.time_since_epoch().count() + 86399;

int64_t Bounded(int64_t secondsSinceEpoch) {
    return secondsSinceEpoch < kFirstSecond ? kFirstSecond : secondsSinceEpoch > kLastSecond ? kLastSecond : secondsSinceEpoch;
}

}  // namespace

SystemLocalClock::SystemLocalClock(Reader read) : read_(std::move(read)) {}

std::timespec SystemLocalClock::Read() const {
    if (read_) return read_();
    std::timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now;
}

LocalClock::TimePoint SystemLocalClock::Now() const {
    // The standard clock multiplies the system's seconds into nanoseconds without a range test.
    const std::timespec raw = Read();
    const int64_t secondsSinceEpoch = static_cast<int64_t>(raw.tv_sec);
    const int64_t held = Bounded(secondsSinceEpoch);
    if (held != secondsSinceEpoch) {
        // The exchange returns the old value, so just the first caller logs, even when several
        // threads read the clock at once.
        if (!warned_.exchange(true))
            Log::Error("The device clock shows a date outside " + std::to_string(kFirstYear) + " to " +
                       std::to_string(kLastYear) + "; the game reads the nearest end of that range");
        // The nanoseconds are dropped here, so the held time stands still at a whole second.
        return TimePoint{duration_cast<system_clock::duration>(seconds{held})};
    }
    return TimePoint{duration_cast<system_clock::duration>(seconds{held} + nanoseconds{raw.tv_nsec})};
}

std::chrono::seconds SystemLocalClock::ZoneOffset(TimePoint at) const {
    // The offset is looked up for the moment asked about, since daylight saving can change it
    // within a year.
    std::time_t t = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) return std::chrono::seconds{0};
    return std::chrono::seconds{local.tm_gmtoff};
}

std::optional<std::string> SystemLocalClock::RangeError() const {
    const int64_t secondsSinceEpoch = static_cast<int64_t>(Read().tv_sec);
    if (Bounded(secondsSinceEpoch) == secondsSinceEpoch) return std::nullopt;
    // The year alone, worked out in days: the whole reading would not fit the clock's time point.
    const year_month_day date{sys_days{days{secondsSinceEpoch / 86400 - (secondsSinceEpoch % 86400 < 0 ? 1 : 0)}}};
    // The day above is rounded down, because integer division rounds towards zero: second -1 gives
    // 0 with a negative remainder, hence day -1, 31 December 1969.
    return "the device clock shows the year " + std::to_string(static_cast<int>(date.year())) + ", outside " +
           std::to_string(kFirstYear) + " to " + std::to_string(kLastYear) + ", the years the game's clock can hold";
}

}  // namespace engine
