#pragma once
// Calendar helpers of the reset clock on local date-times, and the stored text form of a boundary:
// "yyyy-MM-ddTHH:mm:ss" (ISO 8601, local time, no zone), the same on every device language.
#include <optional>
#include <string>

#include "engine/device/LocalClock.h"

struct TimeCheckDate {
    // 0001-01-01T00:00:00: the boundary of a fresh install, earlier than any real date.
    static engine::LocalDateTime MinValue();
    static std::string ToText(const engine::LocalDateTime& date);
    // Only the exact form ToText writes, with a real calendar date; anything else gives none.
    static std::optional<engine::LocalDateTime> Parse(const std::string& text);

    // Compares the calendar fields (dayOfWeek and dayOfYear are ignored).
    static bool Less(const engine::LocalDateTime& a, const engine::LocalDateTime& b);
    static engine::LocalDateTime Midnight(const engine::LocalDateTime& date);
    // Midnight of the date `days` days later (earlier when negative); the weekday and day of the
    // year are filled in.
    static engine::LocalDateTime AddDays(const engine::LocalDateTime& date, int days);
    // Sunday 0 .. Saturday 6, from the calendar date.
    static int DayOfWeek(const engine::LocalDateTime& date);
};
