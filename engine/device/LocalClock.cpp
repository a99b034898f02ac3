#include "engine/device/LocalClock.h"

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
    auto localTime = days + hours{local.hour} + minutes{local.minute} + seconds{local.second};
    return time_point_cast<system_clock::duration>(localTime - zoneOffset);
}

}  // namespace engine
