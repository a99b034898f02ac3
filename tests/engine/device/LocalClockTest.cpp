/*
 * Checks the conversion between instants and local calendar fields, and the two clocks built on
 * it. Split and Join are tested as pure functions with a given zone offset; ManualLocalClock is
 * moved by hand, and SystemLocalClock reads either the real time or a reading supplied by the
 * test. The last two tests cover the limits of a time point, where a clock gives the nearest year
 * it can hold and reports a RangeError, while Join throws.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <stdexcept>

#include "engine/device/ManualLocalClock.h"
#include "engine/device/SystemLocalClock.h"

namespace engine {
namespace {

using namespace std::chrono;

// Adds the parts in whole seconds and then casts to the system clock's finer unit, so this helper
// is for dates that a time point can hold.
LocalClock::TimePoint Utc(int y, unsigned m, unsigned d, int h = 0, int min = 0, int s = 0) {
    return time_point_cast<system_clock::duration>(sys_days{year{y} / month{m} / day{d}} + hours{h} + minutes{min} + seconds{s});
}

// The expected fields are year, month, day, hour, minute, second, weekday counted from Sunday as
// 0, and day of the year counted from 1.
struct SplitCase {
    const char* name;
    LocalClock::TimePoint utc;
    int offsetHours;
    LocalDateTime expected;
};

TEST(LocalClock, SplitsInstantsIntoLocalCalendarFields) {
    // Traced: 20:15:05 plus 8 hours is 28:15:05, so 04:15:05 on the next day, here also a new
    // year. 02:00 minus 5 hours is 21:00 on 28 February, day 31 + 28 = 59. The last case lies an
    // hour before the epoch and needs rounding down to the day; rounding toward zero would give 1
    // January 1970.
    const SplitCase cases[] = {
        {"epoch", Utc(1970, 1, 1), 0, {1970, 1, 1, 0, 0, 0, 4, 1}},
        {"zone ahead crosses midnight", Utc(2026, 12, 31, 20, 15, 5), 8, {2027, 1, 1, 4, 15, 5, 5, 1}},
        {"zone behind goes back a day", Utc(2026, 3, 1, 2, 0, 0), -5, {2026, 2, 28, 21, 0, 0, 6, 59}},
        {"leap day", Utc(2028, 2, 29, 23, 59, 59), 0, {2028, 2, 29, 23, 59, 59, 2, 60}},
        {"last day of a leap year", Utc(2028, 12, 31, 12), 0, {2028, 12, 31, 12, 0, 0, 0, 366}},
        {"before the epoch", Utc(1969, 12, 31, 23, 0, 0), 0, {1969, 12, 31, 23, 0, 0, 3, 365}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LocalDateTime local = LocalClock::Split(c.utc, hours{c.offsetHours});
        EXPECT_EQ(local, c.expected);
        LocalDateTime fieldsOnly = c.expected;
        // Join has to undo Split exactly for the same offset.
        EXPECT_EQ(LocalClock::Join(fieldsOnly, hours{c.offsetHours}), c.utc);
    }
}

TEST(LocalClock, SplitDropsFractionsOfASecond) {
    // The fraction is cut off, not rounded: 10:00:00.999 reads as second 0.
    auto at = Utc(2026, 5, 4, 10, 0, 0) + milliseconds{999};
    EXPECT_EQ(LocalClock::Split(at, {}).second, 0);
    // Just before midnight stays on the old day.
    EXPECT_EQ(LocalClock::Split(Utc(2026, 5, 5) - milliseconds{1}, {}).day, 4);
}

TEST(ManualLocalClock, MovesOnlyWhenToldAndMayGoBack) {
    // 23:59:30 UTC with an offset of one hour is already 00:59:30 on the 19th.
    ManualLocalClock clock(Utc(2026, 12, 18, 23, 59, 30), hours{1});
    EXPECT_EQ(clock.LocalNow().day, 19);
    // SetLocal takes local time, so the instant behind it is an hour earlier, 22:59:30 UTC. Sixty
    // seconds more cross local midnight to 00:00:30 on day 353 (334 + 19).
    clock.SetLocal({2026, 12, 18, 23, 59, 30});
    EXPECT_EQ(clock.Now(), Utc(2026, 12, 18, 22, 59, 30));
    clock.AdvanceSeconds(60.0);
    EXPECT_EQ(clock.LocalNow(), (LocalDateTime{2026, 12, 19, 0, 0, 30, 6, 353}));
    clock.Advance(-hours{48});
    EXPECT_EQ(clock.LocalNow().day, 17);
    EXPECT_EQ(clock.FromLocal({2026, 12, 17, 0, 0, 0}), Utc(2026, 12, 16, 23));
}

TEST(SystemLocalClock, LocalFieldsAgreeWithTheZoneOffset) {
    SystemLocalClock clock;
    auto now = clock.Now();
    // The two readings are taken one after the other, so a few seconds of difference are allowed.
    EXPECT_LE(abs(duration_cast<seconds>(now - system_clock::now()).count()), 5);
    LocalDateTime local = clock.ToLocal(now);
    // Local fields hold whole seconds, so the instant is rounded down before comparing.
    EXPECT_EQ(clock.FromLocal(local), floor<seconds>(now));
}

// A time point holds 1677-09-21 to 2262-04-11; a reading past that once wrapped (9999 became 1816).
TEST(SystemLocalClock, AClockBeyondTheYearsATimePointHoldsIsRefusedAndNeverWraps) {
    // Stays in seconds and skips Utc, whose cast to the finer unit would overflow for a year such
    // as 9999.
    auto secondsAt = [](int y, unsigned m, unsigned d) {
        return static_cast<std::time_t>(sys_seconds{sys_days{year{y} / month{m} / day{d}}}.time_since_epoch().count());
    };
    // Refused readings are moved to the nearest whole year held: 9999 and mid-2262 both read as
    // 2261, and 1600 reads as 1678.
    struct Case {
        const char* name;
        std::time_t reading;
        int expectedYear;  // what the game reads
        bool refused;
    } cases[] = {
        {"a date of today", secondsAt(2026, 12, 30), 2026, false},
        {"the first year held", secondsAt(1678, 1, 1), 1678, false},
        {"the last year held", secondsAt(2261, 12, 31), 2261, false},
        {"far ahead", secondsAt(9999, 12, 31), 2261, true},
        {"just past the last time point", secondsAt(2262, 6, 1), 2261, true},
        {"far back", secondsAt(1600, 1, 1), 1678, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The clock takes its time from this function instead of the system, so no test has to
        // change the machine's date.
        SystemLocalClock clock([&] { return std::timespec{c.reading, 0}; });
        EXPECT_EQ(LocalClock::Split(clock.Now(), {}).year, c.expectedYear);
        const auto why = clock.RangeError();
        EXPECT_EQ(why.has_value(), c.refused);
        if (why) {
            EXPECT_NE(why->find("1678 to 2261"), std::string::npos) << *why;
        }
    }
    auto ahead = SystemLocalClock([&] { return std::timespec{secondsAt(9999, 12, 31), 0}; }).RangeError();
    ASSERT_TRUE(ahead);
    EXPECT_NE(ahead->find("9999"), std::string::npos) << "the message names the year shown: " << *ahead;
}

TEST(LocalClock, JoinRefusesAMomentATimePointCannotHold) {
    // With fields as input there is no clamping: a moment out of range throws, so a caller can't
    // mistake another date for the one asked for.
    EXPECT_THROW(LocalClock::Join({9999, 12, 31, 0, 0, 0}, {}), std::out_of_range);
    EXPECT_THROW(LocalClock::Join({1600, 1, 1, 0, 0, 0}, {}), std::out_of_range);
    EXPECT_NO_THROW(LocalClock::Join({2262, 1, 1, 0, 0, 0}, {})) << "a day past the last whole year still fits";
    // RangeError answers the same question without throwing: it holds a value when the fields are
    // out of range and is empty when they fit.
    EXPECT_TRUE(LocalClock::RangeError({10000, 1, 1, 0, 0, 0}));
    EXPECT_FALSE(LocalClock::RangeError({2026, 1, 1, 0, 0, 0}));
}

}  // namespace
}  // namespace engine
