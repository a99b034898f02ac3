/*
 * Checks the helpers for money and time texts, date spans, delimiter replacement, picking
 * elements, delayed calls, clearing children and the vector wrapper. Most of them are plain
 * functions compared against fixed results. Those that touch scene objects or game time create an
 * Application first and step it by hand.
 */
#include <gtest/gtest.h>

#include "tests/support/LocalTime.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/task/Routines.h"
#include "game/framework/SerializableVector3.h"
#include "game/framework/Utilities.h"
#include "game/framework/VantoUtility.h"

namespace {

// One amount with the text expected from each of the two formatters. They agree up to the
// billions; from 1e12 on, the second has no larger unit and keeps counting in B.
struct MoneyCase {
    double amount;
    const char* vanto;
    const char* utilities;
};

using testsupport::At;

}  // namespace

TEST(MoneyText, ScalesByThousandsWithOneDecimalDecidedOnTheAmountsOwnDigit) {
    // Below 10000 the text is the rounded whole number. Above, one decimal is shown if the scaled
    // value is under 100 and its first decimal digit, before rounding, is not 0: 10050 is 10.05
    // and gives 10K, while 10960 is 10.96 and gives 11.0K. The unit is chosen before rounding too,
    // so 999999 reads 1000K and not 1M. AD is the last unit, so 3e27 runs on as 3000AD.
    const MoneyCase cases[] = {
        {0, "0", "0"},
        {-20000, "-20000", "-20000"},
        {9999, "9999", "9999"},
        {9999.4, "9999", "9999"},
        {9999.6, "10000", "10000"},
        {10000, "10K", "10K"},
        {10500, "10.5K", "10.5K"},
        {10050, "10K", "10K"},
        {10100, "10.1K", "10.1K"},
        {10960, "11.0K", "11.0K"},
        {12300, "12.3K", "12.3K"},
        {99960, "100.0K", "100.0K"},
        {123456, "123K", "123K"},
        {999999, "1000K", "1000K"},
        {1000000, "1M", "1M"},
        {1234567, "1.2M", "1.2M"},
        {2.5e9, "2.5B", "2.5B"},
        {2e12, "2T", "2000B"},
        {1e15, "1AA", "1000000B"},
        {1.05e15, "1AA", "1050000B"},
        {1.5e18, "1.5AB", "1500000000B"},
        {4.2e24, "4.2AD", "4200000000000000B"},
        {3e27, "3000AD", "3000000000000000000B"},
    };
    for (const MoneyCase& c : cases) {
        EXPECT_EQ(VantoUtility::GetCashFormatString(c.amount), c.vanto) << c.amount;
        EXPECT_EQ(VantoUtility::ToCashFormatString(c.amount), c.vanto) << c.amount;
        EXPECT_EQ(Utilities::GetMoneyFormatString(c.amount), c.utilities) << c.amount;
    }
    // The int32_t version turns a negative amount into 0, whereas the double version above keeps
    // -20000 as it is. The braces select that overload.
    EXPECT_EQ(Utilities::GetMoneyFormatString(int32_t{-5}), "0");
    EXPECT_EQ(Utilities::GetMoneyFormatString(int32_t{2147483647}), "2.1B");
}

TEST(MoneyText, NonFiniteAmountsDoNotHang) {
    // Infinity divided by 1000 is still infinity, and every comparison with NaN is false, so a
    // loop that scales until the value is small enough needs another way to end. Only the return
    // matters here, not the wording.
    EXPECT_FALSE(VantoUtility::GetCashFormatString(std::numeric_limits<double>::infinity()).empty());
    EXPECT_FALSE(VantoUtility::GetCashFormatString(std::numeric_limits<double>::quiet_NaN()).empty());
}

TEST(TimeText, FieldsOfAtLeastTwoDigits) {
    using T = VantoUtility::TimeFormatType;
    struct Case {
        int seconds;
        T type;
        const char* text;
    };
    // 3725 s is 1 h 2 min 5 s. Each type shows its own fields and drops the rest, so Min gives
    // 02:05 without the hour. A field grows past two digits when needed, as in 100 hours, and an
    // unknown type falls back to the Hour form.
    for (const Case& c : {Case{3725, T::Min, "02:05"}, Case{3725, T::Hour, "01:02:05"}, Case{3725, T::HourMin, "01:02"},
                          Case{65, T::Second, "05"}, Case{0, T::Hour, "00:00:00"}, Case{360000, T::Hour, "100:00:00"},
                          Case{3725, static_cast<T>(9), "01:02:05"}})
        EXPECT_EQ(VantoUtility::ToTimeFormat(c.seconds, c.type), c.text) << c.seconds;

    // 90061 s is 25 h 1 min 1 s; the hours run on past a day.
    EXPECT_EQ(Utilities::GetTimerFormatString(90061), "25:01:01");
    EXPECT_EQ(Utilities::GetTimerFormatString(59), "00:00:59");
    // Here the minutes take in the hour, 62 in all, unlike the Min type above, which shows 02 for
    // the same input.
    EXPECT_EQ(Utilities::GetTimeFormatString_Min(3725), "62:05");
}

TEST(DateArithmetic, SpansAcrossDaysAndYears) {
    // The span is the second date minus the first, so swapping them changes the sign.
    EXPECT_EQ(Utilities::CaculateTimeSpan(At(2025, 12, 31, 23, 59, 50), At(2026, 1, 1, 0, 0, 10)), 20);
    EXPECT_EQ(Utilities::CaculateTimeSpan(At(2026, 1, 1, 0, 0, 10), At(2025, 12, 31, 23, 59, 50)), -20);
    // About 2025 years is some 6.4e10 seconds, far beyond 32 bits, so the result has to be a
    // 64-bit number.
    EXPECT_GT(Utilities::CaculateTimeSpan(At(1, 1, 1), At(2026, 3, 1)), int64_t{1} << 31) << "a span from a date never set";
    // With a single date the span is counted from midnight of that day.
    EXPECT_EQ(Utilities::CaculateTimeSpan(At(2026, 5, 5, 23, 59, 59)), 86399);
    // 2 h to the end of the 28th, 24 h for 29 February and 1 h into March make 27.
    EXPECT_EQ(Utilities::CaculateHourSpan(At(2024, 2, 28, 22), At(2024, 3, 1, 1)), 27) << "leap day counted";
    // Only the times of day are compared; the years between the two dates are ignored, and the
    // first time is the one subtracted from.
    EXPECT_EQ(Utilities::CaculateTimeSpanInOneDay(At(2026, 1, 1, 10, 0, 0), At(2020, 6, 6, 9, 59, 30)), 30);
    EXPECT_TRUE(Utilities::isOneDay(At(2026, 4, 2, 0, 0, 1), At(2026, 4, 2, 23, 59, 59)));
    EXPECT_FALSE(Utilities::isOneDay(At(2026, 4, 2), At(2025, 4, 2)));
    EXPECT_EQ(Utilities::GetLevelMultiplier(1), 1);
    EXPECT_EQ(Utilities::GetLevelMultiplier(4), 9);
}

TEST(ReplaceAtDelimiter, ReplacesTheCountedOccurrenceOrAll) {
    // The count starts at 1. With the flag off, only that occurrence is replaced; with it on, all
    // are, but a count of 0 still changes nothing. A count beyond the last occurrence leaves the
    // text alone too.
    EXPECT_EQ(VantoUtility::ReplaceAtDelimiter("a|b|c", "X", '|', false, 2), "a|bXc");
    EXPECT_EQ(VantoUtility::ReplaceAtDelimiter("a|b|c", "X", '|', true, 2), "aXbXc");
    EXPECT_EQ(VantoUtility::ReplaceAtDelimiter("a|b|c", "X", '|', true, 0), "a|b|c");
    EXPECT_EQ(VantoUtility::ReplaceAtDelimiter("a|b|c", "X", '|', false, 3), "a|b|c");
    // If the scan looked at the inserted text again, it would find the delimiter there and never
    // finish.
    EXPECT_EQ(VantoUtility::ReplaceAtDelimiter("a|b", "|", '|', true, 1), "a|b") << "the scan goes on after the inserted text";
    EXPECT_EQ(VantoUtility::ReplaceAtDelimiter("", "X", '|', true, 1), "");
}

TEST(Picks, NearestAndRandomElements) {
    engine::Application app;
    auto& me = engine::SceneObject::Create("me");
    me.GetTransform().SetPosition({0, 0, 0});
    struct Spot {
        engine::Vec3 at;
    };
    Spot a{{3, 0, 0}}, b{{0, 0, -3}}, c{{5, 0, 0}};
    auto position = [](const Spot* s) { return s->at; };
    // a and b are both 3 away and c is 5 away. c comes first in the list, so the result is not
    // simply the first element.
    EXPECT_EQ(VantoUtility::GetNearestObject(me.GetTransform(), std::vector<const Spot*>{&c, &a, &b}, position), &a)
        << "ties go to the earlier element";
    EXPECT_EQ(VantoUtility::GetNearestObject(me.GetTransform(), std::vector<const Spot*>{}, position), nullptr);

    std::vector<int> source{1, 2, 3, 4, 5};
    // Asking for more than there is returns each element once. The order is random, hence the sort
    // before comparing.
    auto all = VantoUtility::GetRandomElements(source, 9);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, source) << "every element once";
    auto two = VantoUtility::GetRandomElements(source, 2);
    ASSERT_EQ(two.size(), 2u);
    // The source has no equal values, so two equal picks would mean one element was drawn twice.
    EXPECT_NE(two[0], two[1]);
    EXPECT_TRUE(VantoUtility::GetRandomElements(source, 0).empty());
    EXPECT_TRUE(VantoUtility::GetRandomElements(source, -1).empty());
}

TEST(DelayCall, RunsOnGameTimeAndDiesWithItsOwner) {
    engine::Application app;
    struct Holder : engine::Component {};
    auto& kept = engine::SceneObject::Create("kept").AddComponent<Holder>();
    auto& gone = engine::SceneObject::Create("gone").AddComponent<Holder>();
    int keptRuns = 0, goneRuns = 0;
    engine::StartRoutine(kept, VantoUtility::DelayCall(0.5f, [&] { ++keptRuns; }));
    engine::StartRoutine(gone, Utilities::DelayCoroutine(0.5f, [&] { ++goneRuns; }));
    // An empty callback must be tolerated; nothing is checked for it beyond the frames below
    // running through.
    engine::StartRoutine(kept, VantoUtility::DelayCall(0, nullptr));

    engine::Time::SetTimeScale(0);
    // A full second of frames, twice the delay, passes without bringing the call closer.
    for (int i = 0; i < 10; ++i) app.Tick(0.1f);
    EXPECT_EQ(keptRuns, 0) << "paused game time does not count";
    engine::Time::SetTimeScale(1);
    // The routine belongs to this owner and is still waiting, so it has to end with the owner
    // instead of running its callback.
    engine::SceneObject::Destroy(&gone.Owner());
    // 0.6 s rather than 0.5, because adding 0.1f repeatedly may fall just short of the delay.
    for (int i = 0; i < 6; ++i) app.Tick(0.1f);
    EXPECT_EQ(keptRuns, 1);
    EXPECT_EQ(goneRuns, 0);
}

TEST(Clear, DestroysEveryChildAtTheEndOfTheFrame) {
    engine::Application app;
    auto& parent = engine::SceneObject::Create("parent");
    for (const char* n : {"a", "b", "c"}) engine::SceneObject::Create(n, &parent);
    // Returns the transform it was given, so calls can be chained.
    EXPECT_EQ(&VantoUtility::Clear(parent.GetTransform()), &parent.GetTransform());
    EXPECT_EQ(parent.ChildCount(), 3u) << "still there until the frame ends";
    app.Tick(0.02f);
    EXPECT_EQ(parent.ChildCount(), 0u);
}

TEST(SerializableVector3, TextAndConversion) {
    SerializableVector3 v(engine::Vec3{1.5f, -2, 0.1f});
    EXPECT_EQ(v.ToString(), "[1.5, -2, 0.1]");
    engine::Vec3 back = v;
    // The conversion copies the float without going through text, so exact equality holds.
    EXPECT_EQ(back.z, 0.1f);
}
