/*
 * Does calendar arithmetic by turning a date into a count of days and back, so month ends, leap
 * years and weekdays come from std::chrono. Days drops the time of day and FromDays leaves it at
 * zero, which is why results built through them fall on midnight. Parse puts the time back
 * afterwards.
 */
#include "game/framework/TimeCheckDate.h"

#include <chrono>
#include <cstdio>
#include <tuple>

namespace {

std::chrono::sys_days Days(const engine::LocalDateTime& d) {
    using namespace std::chrono;
    return year{d.year} / month{static_cast<unsigned>(d.month)} / day{static_cast<unsigned>(d.day)};
}

engine::LocalDateTime FromDays(std::chrono::sys_days days) {
    using namespace std::chrono;
    year_month_day ymd{days};
    engine::LocalDateTime out;
    out.year = static_cast<int>(ymd.year());
    out.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    out.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    out.dayOfWeek = static_cast<int>(weekday{days}.c_encoding());
    // The difference is 0 on January 1, so one is added: February 1 is 31 days later and gives 32.
    out.dayOfYear = static_cast<int>((days - sys_days{ymd.year() / January / 1}).count()) + 1;
    return out;
}

}  // namespace

engine::LocalDateTime TimeCheckDate::MinValue() { return FromDays(Days({1, 1, 1, 0, 0, 0, 0, 1})); }

std::string TimeCheckDate::ToText(const engine::LocalDateTime& d) {
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", d.year, d.month, d.day, d.hour, d.minute, d.second);
    return text;
}

std::optional<engine::LocalDateTime> TimeCheckDate::Parse(const std::string& text) {
    if (text.size() != 19) return std::nullopt;
    for (size_t i = 0; i < text.size(); ++i) {
        // Here '0' stands for any digit; the other characters must match exactly.
        char expected = i == 4 || i == 7 ? '-' : i == 10 ? 'T' : i == 13 || i == 16 ? ':' : '0';
        if (expected == '0' ? (text[i] < '0' || text[i] > '9') : text[i] != expected) return std::nullopt;
    }
    // Needs no checks of its own, as the loop above let only digits through: "09" gives 0, then 9.
    auto number = [&](size_t at, size_t n) {
        int v = 0;
        for (size_t i = at; i < at + n; ++i) v = v * 10 + (text[i] - '0');
        return v;
    };
    engine::LocalDateTime d;
    d.year = number(0, 4);
    d.month = number(5, 2);
    d.day = number(8, 2);
    d.hour = number(11, 2);
    d.minute = number(14, 2);
    d.second = number(17, 2);
    using namespace std::chrono;
    year_month_day ymd = year{d.year} / month{static_cast<unsigned>(d.month)} / day{static_cast<unsigned>(d.day)};
    // ok() rejects days the month lacks, such as February 29 in 2023. Year 0 is refused separately
    // because chrono accepts it.
    if (d.year < 1 || !ymd.ok() || d.hour > 23 || d.minute > 59 || d.second > 59) return std::nullopt;
    engine::LocalDateTime out = FromDays(sys_days{ymd});
    out.hour = d.hour;
    out.minute = d.minute;
    out.second = d.second;
    return out;
}

bool TimeCheckDate::Less(const engine::LocalDateTime& a, const engine::LocalDateTime& b) {
    return std::tie(a.year, a.month, a.day, a.hour, a.minute, a.second) <
           std::tie(b.year, b.month, b.day, b.hour, b.minute, b.second);
}

// Adding zero days still goes through the day count, which clears the time and recomputes the
// weekday and day of the year.
engine::LocalDateTime TimeCheckDate::Midnight(const engine::LocalDateTime& date) { return AddDays(date, 0); }

engine::LocalDateTime TimeCheckDate::AddDays(const engine::LocalDateTime& date, int days) {
    return FromDays(Days(date) + std::chrono::days{days});
}

int TimeCheckDate::DayOfWeek(const engine::LocalDateTime& date) {
    return static_cast<int>(std::chrono::weekday{Days(date)}.c_encoding());
}
