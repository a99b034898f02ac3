#include "engine/device/LocalClock.h"

#include <limits>
#include <stdexcept>

namespace engine {

using namespace std::chrono;

LocalClock::TimePoint LocalClock::FromLocal(const LocalDateTime& local) const {
    // The offset depends on the instant we are looking for; one correction step settles it except
    // inside a daylight-saving jump, where either side is acceptable.
    TimePoint guess = Join(local, ZoneOffset(Now()));
    return Join(local, ZoneOffset(guess));
}

LocalDateTime LocalClock::Split(TimePoint at, seconds zoneOffset) {
    auto local = floor<seconds>(at) + zoneOffset;
    auto days = floor<std::chrono::days>(local);
    year_month_day ymd{days};
    hh_mm_ss hms{local - days};
    LocalDateTime out;
    out.year = static_cast<int>(ymd.year());
    out.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    out.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    out.hour = static_cast<int>(hms.hours().count());
    out.minute = static_cast<int>(hms.minutes().count());
    out.second = static_cast<int>(hms.seconds().count());
    out.dayOfWeek = static_cast<int>(weekday{days}.c_encoding());
    out.dayOfYear = static_cast<int>((days - sys_days{ymd.year() / January / 1}).count()) + 1;
    return out;
}

LocalClock::TimePoint LocalClock::Join(const LocalDateTime& local, seconds zoneOffset) {
    sys_days days{year{local.year} / month{static_cast<unsigned>(local.month)} /
                  day{static_cast<unsigned>(local.day)}};
    // Counted in seconds first, where the years of a calendar fit, so the range test sees the
    // moment before the cast to the clock's finer unit could wrap it.
    const sys_seconds utc = days + hours{local.hour} + minutes{local.minute} + seconds{local.second} - zoneOffset;
    constexpr auto kEarliest = floor<seconds>(TimePoint::min()).time_since_epoch() + seconds{1};
    constexpr auto kLatest = floor<seconds>(TimePoint::max()).time_since_epoch();
    if (utc.time_since_epoch() < kEarliest || utc.time_since_epoch() > kLatest)
        throw std::out_of_range("the moment " + std::to_string(local.year) + "-" + std::to_string(local.month) + "-" +
                                std::to_string(local.day) + " lies outside the years a clock reading can hold");
    return time_point_cast<system_clock::duration>(utc);
}

std::optional<std::string> LocalClock::RangeError(const LocalDateTime& local) {
    if (InRange(local)) return std::nullopt;
    return "the year " + std::to_string(local.year) + " lies outside " + std::to_string(kFirstYear) + " to " +
           std::to_string(kLastYear) + ", the years the game's clock can hold";
}

}  // namespace engine
