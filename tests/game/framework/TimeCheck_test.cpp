/*
 * Drives TimeCheckManager with a hand-set device clock and checks its resets, its minute tick and
 * its play-time counters. Resets compare the local date with boundaries stored in PlayerPrefs, but
 * the check itself runs on game time: at the first frame and then every 60 game seconds. The
 * play-time counters come in a real-time pair and a scaled pair, saved to PlayerPrefs and read
 * back on resume. Nothing counts, checks or saves until Initialize has been called, so tests set
 * the clock and any stored values before StartClock.
 */
#include <gtest/gtest.h>

#include <limits>

#include "tests/support/LocalTime.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/device/ManualLocalClock.h"
#include "engine/log/Sinks.h"
#include "engine/sdk/LocalDesignAnalytics.h"
#include "game/framework/GameClocks.h"
#include "game/framework/PlayerPrefs.h"
#include "game/framework/TimeCheckDate.h"
#include "game/framework/TimeCheckManager.h"

namespace {

using testsupport::At;

class TimeCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::AddSink(log);
        GameClocks::Current().local = clock;
        app.SetService<engine::DesignAnalyticsClient>(design);
        // Frame passes whole minutes in a single Tick; the raised cap lets such a step count in
        // full.
        app.GetTime().maximumDeltaTime = 1000;
    }
    void TearDown() override { engine::Log::RemoveSink(log); }

    // The clock, switched on, recording its events in `fired`.
    TimeCheckManager& StartClock() {
        TimeCheckManager& c = TimeCheckManager::Instance();
        // Listeners go in before Initialize so that the first check is recorded too. A second call
        // on the same manager would record events twice; the test that calls this repeatedly makes
        // a new Application each time.
        c.OnDailyReset.Add(this, [this] { fired.push_back("daily"); });
        c.OnWeeklyReset.Add(this, [this] { fired.push_back("weekly"); });
        c.OnMonthlyReset.Add(this, [this] { fired.push_back("monthly"); });
        c.OnMinuteChange.Add(this, [this] { fired.push_back("minute"); });
        c.Initialize();
        return c;
    }
    // One frame of `seconds`, the device clock moving with it.
    void Frame(float seconds) {
        // The clock moves first, so a check made during the Tick sees the time at the end of the
        // frame. Current() is used instead of app because one test puts another Application in
        // front of it.
        clock->AdvanceSeconds(seconds);
        engine::Application::Current().Tick(seconds);
    }

    engine::Application app;
    std::shared_ptr<engine::ManualLocalClock> clock = std::make_shared<engine::ManualLocalClock>();
    std::shared_ptr<engine::LocalDesignAnalytics> design = std::make_shared<engine::LocalDesignAnalytics>("");
    std::shared_ptr<engine::MemorySink> log = std::make_shared<engine::MemorySink>();
    std::vector<std::string> fired;
};

using Fired = std::vector<std::string>;

}  // namespace

TEST_F(TimeCheckTest, FreshInstallFiresAllThreeAtTheFirstCheckThenTheMinuteTick) {
    clock->SetLocal(At(2026, 3, 18, 10, 15));  // a Wednesday
    StartClock();
    EXPECT_TRUE(fired.empty()) << "nothing before the first frame";
    Frame(0.02f);
    // When several resets fall due in one check they fire in this order, with the minute tick
    // last.
    EXPECT_EQ(fired, (Fired{"daily", "weekly", "monthly", "minute"}));
    // The stored value is the start of the period, not the moment of the check: 10:15 on the 18th
    // is saved as midnight of the 18th.
    EXPECT_EQ(PlayerPrefs::GetString("LastDailyReset"), "2026-03-18T00:00:00");
    EXPECT_EQ(PlayerPrefs::GetString("LastWeeklyReset"), "2026-03-15T00:00:00") << "the Sunday three days before";
    EXPECT_EQ(PlayerPrefs::GetString("LastMonthlyReset"), "2026-03-01T00:00:00");
    EXPECT_TRUE(log->Contains("每日刷新！"));
    EXPECT_TRUE(log->Contains("每周刷新！"));
    EXPECT_TRUE(log->Contains("每月刷新！"));

    fired.clear();
    // 59 + 1 reaches the 60 seconds since the first check exactly; the device clock alone would
    // not bring the check forward.
    Frame(59);
    EXPECT_TRUE(fired.empty()) << "the next check needs 60 s of game time";
    Frame(1);
    EXPECT_EQ(fired, (Fired{"minute"}));
}

TEST_F(TimeCheckTest, BoundariesFireAtMidnightSundayAndTheFirstOfTheMonth) {
    struct Case {
        engine::LocalDateTime lastMinute;
        Fired expected;
    };
    const Case cases[] = {
        {At(2026, 3, 17, 23, 59, 30), {"daily", "minute"}},                        // Tuesday into Wednesday
        {At(2026, 3, 21, 23, 59, 30), {"daily", "weekly", "minute"}},              // Saturday into Sunday
        {At(2026, 3, 31, 23, 59, 30), {"daily", "monthly", "minute"}},             // into 1 April, a Wednesday
        {At(2026, 2, 28, 23, 59, 30), {"daily", "weekly", "monthly", "minute"}},  // into Sunday 1 March
    };
    for (const Case& c : cases) {
        // The last case lies earlier in the year than the others, so boundaries stored by those
        // would keep it silent. A new Application starts without them, and it needs the manual
        // clock set again.
        engine::Application fresh;
        fresh.GetTime().maximumDeltaTime = 1000;
        GameClocks::Current().local = clock;
        fired.clear();
        clock->SetLocal(c.lastMinute);
        StartClock();
        // This first frame fires everything, as on a fresh install, and stores the boundaries that
        // the crossing is measured against. Its events are then dropped.
        Frame(0.02f);
        fired.clear();
        // The frame above moved the clock by 0.02 s; setting it again makes the time left to
        // midnight exactly 30 s.
        clock->SetLocal(c.lastMinute);
        EXPECT_EQ(TimeCheckManager::Instance().GetTimeUntilNextDailyReset(), std::chrono::seconds{30});
        // Lands on 00:00:00, but only 30 of the 60 seconds to the next check have passed. The next
        // 30 bring the check at 00:00:30, which finds the crossed boundaries.
        Frame(30);
        EXPECT_TRUE(fired.empty()) << "no check at midnight itself";
        Frame(30);
        EXPECT_EQ(fired, c.expected) << TimeCheckDate::ToText(c.lastMinute);
    }
}

TEST_F(TimeCheckTest, PausedOverMidnightFiresAtTheFirstCheckAfterResuming) {
    clock->SetLocal(At(2026, 3, 17, 23, 59, 30));
    StartClock();
    Frame(0.02f);
    fired.clear();
    engine::Time::SetTimeScale(0);
    // Ten minutes pass on the device clock, carrying it over midnight, while the check interval
    // stands still.
    for (int i = 0; i < 10; ++i) Frame(60);
    EXPECT_TRUE(fired.empty()) << "no game time passes while paused";
    engine::Time::SetTimeScale(1);
    // 59.5 + 0.5 makes 60 game seconds since the first check, so the paused minutes added nothing
    // to the interval.
    Frame(59.5f);
    EXPECT_TRUE(fired.empty());
    Frame(0.5f);
    EXPECT_EQ(fired, (Fired{"daily", "minute"}));
}

TEST_F(TimeCheckTest, ClockSetBackFiresNothingUntilTheStoredDayIsPassed) {
    clock->SetLocal(At(2026, 3, 18, 12));
    StartClock();
    Frame(0.02f);
    fired.clear();
    // The day, 10 March, is before the stored 18 March, so no reset is due. The minute tick
    // depends on game time alone and still fires.
    clock->SetLocal(At(2026, 3, 10, 12));
    Frame(60);
    EXPECT_EQ(fired, (Fired{"minute"}));
    fired.clear();
    // 20 March is past the stored day but in the week that began on Sunday 15 March and in the
    // same month, so only the daily reset fires.
    clock->SetLocal(At(2026, 3, 20, 12));
    Frame(60);
    EXPECT_EQ(fired, (Fired{"daily", "minute"}));
}

TEST_F(TimeCheckTest, StoredBoundariesAreReadBackInTheirFixedForm) {
    PlayerPrefs::SetString("LastDailyReset", "2026-03-18T00:00:00");
    PlayerPrefs::SetString("LastWeeklyReset", "2026-03-15T00:00:00");
    PlayerPrefs::SetString("LastMonthlyReset", "3/1/2026 12:00:00 AM");  // not the stored form
    clock->SetLocal(At(2026, 3, 18, 10));
    StartClock();
    // Read before any frame has run, so the boundaries are loaded by Initialize and not by the
    // first check.
    EXPECT_EQ(TimeCheckDate::ToText(TimeCheckManager::Instance().LastDailyReset()), "2026-03-18T00:00:00");
    Frame(0.02f);
    EXPECT_EQ(fired, (Fired{"monthly", "minute"})) << "an unreadable boundary counts as never reached";
    // One warning for the one unreadable value. The other two match the current day and week,
    // which is why they neither warn nor fire.
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 1u);

    // In turn: a day that does not exist, a space in place of the T, hour 24, year 0 and an empty
    // text. Year 1 below is the earliest that is accepted.
    for (const char* bad : {"2026-02-30T00:00:00", "2026-03-18 00:00:00", "2026-03-18T24:00:00", "0000-01-01T00:00:00", ""})
        EXPECT_FALSE(TimeCheckDate::Parse(bad).has_value()) << bad;
    auto back = TimeCheckDate::Parse("0001-01-01T00:00:00");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, TimeCheckDate::MinValue());
}

TEST_F(TimeCheckTest, PlayTimeCountsOneSecondPerFrameAndCarriesTheRest) {
    TimeCheckManager& c = StartClock();
    int seconds = 0, minutes = 0, scaledSeconds = 0;
    TimeCheckManager::secendEvent().Add(this, [&] { ++seconds; });
    TimeCheckManager::minuteEvent().Add(this, [&] { ++minutes; });
    TimeCheckManager::secondScaledEvent().Add(this, [&] { ++scaledSeconds; });

    // A frame counts at most one second, however long it is: 2.5 s gives 1 counted and 1.5
    // carried.
    Frame(2.5f);
    EXPECT_EQ(c.AppOpenTimeSeconds, 1);
    EXPECT_FLOAT_EQ(c.timeEplased, 1.5f);
    // A frame of no length still counts one second out of the carry, leaving 0.5.
    Frame(0);
    EXPECT_EQ(c.AppOpenTimeSeconds, 2);
    EXPECT_EQ(seconds, 2);

    engine::Time::SetTimeScale(0);
    // The real-time carry becomes 3.5 and one second is counted, giving 3. The scaled pair
    // receives nothing and stays at 2.
    Frame(3);
    EXPECT_EQ(c.GetAppOpenTime(), 3);
    EXPECT_EQ(c.GetAppOpenTime_Scaled(), 2) << "game time stands still while paused";
    engine::Time::SetTimeScale(1);

    c.AppOpenTimeSeconds = 59;
    // Clearing the carry makes the 1 s frame below worth exactly one second, which rolls 59 over
    // to 0 and adds a minute.
    c.timeEplased = 0;
    // Drops the events recorded so far, leaving only the one sent when the minute rolls over.
    design->Journal().ClearMemory();
    Frame(1);
    EXPECT_EQ(c.AppOpenTimeSeconds, 0);
    EXPECT_EQ(c.AppOpenTimeMinutes, 1);
    EXPECT_EQ(minutes, 1);
    EXPECT_EQ(c.GetAppOpenTime(), 60);
    EXPECT_EQ(design->RecentDesignEventIds(), (std::vector<std::string>{"AccmulatedBeat:Star_000"}));
    EXPECT_GE(scaledSeconds, 3);
}

TEST_F(TimeCheckTest, PlayTimeSaturatesInsteadOfOverflowing) {
    TimeCheckManager& c = StartClock();
    c.AppOpenTimeMinutes = std::numeric_limits<int32_t>::max();
    c.AppOpenTimeSeconds = 59;
    // The roll-over would add a minute to the largest int32 value; the counter stays where it is.
    // The total in seconds is bounded as well, since 60 times that does not fit an int.
    Frame(1);
    EXPECT_EQ(c.AppOpenTimeMinutes, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(c.GetAppOpenTime(), std::numeric_limits<int>::max());
    EXPECT_EQ(TimeCheckManager::PlaySeconds(-5, 0), 0) << "a damaged negative counter reads as no play time";
}

// A saved second of INT32_MAX once overflowed at the next counted second (undefined behaviour).
TEST_F(TimeCheckTest, SavedCountersOutsideTheirRangeAreBoundedKeptAsideAndLoggedOnce) {
    const int32_t largest = std::numeric_limits<int32_t>::max();
    PlayerPrefs::SetInt("AppOpenTimeSecond", largest);
    PlayerPrefs::SetInt("AppOpenTimeMinute", largest);
    PlayerPrefs::SetInt("AppOpenTimeSecondScaled", -3);
    PlayerPrefs::SetInt("AppOpenTimeMinuteScaled", 5);
    TimeCheckManager& c = StartClock();
    // Seconds are brought into 0 to 59 and minutes are capped at kMaxMinutes. Three of the four
    // saved values are out of range, hence three errors; the 5 passes untouched.
    EXPECT_EQ(c.AppOpenTimeSeconds, 59);
    EXPECT_EQ(c.AppOpenTimeMinutes, TimeCheckManager::kMaxMinutes);
    EXPECT_EQ(c.AppOpenTimeSeconds_Scaled, 0);
    EXPECT_EQ(c.AppOpenTimeMinutes_Scaled, 5);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 3u);
    // The value as found is kept as text under its own key, so bounding the counter does not lose
    // it.
    EXPECT_EQ(PlayerPrefs::GetString("AppOpenTimeSecond_Unreadable"), std::to_string(largest));
    EXPECT_EQ(PlayerPrefs::GetString("AppOpenTimeSecondScaled_Unreadable"), "-3");
    EXPECT_FALSE(PlayerPrefs::HasKey("AppOpenTimeMinuteScaled_Unreadable"));

    Frame(1);
    EXPECT_EQ(c.AppOpenTimeSeconds, 0);
    EXPECT_EQ(c.AppOpenTimeMinutes, TimeCheckManager::kMaxMinutes) << "the minutes stop at their bound";
    EXPECT_EQ(c.GetAppOpenTime(), 60 * TimeCheckManager::kMaxMinutes);
    // Pausing writes the counters and resuming reads them again. By now the stored values are the
    // bounded ones, so no further error may appear.
    app.Pause(true);
    app.Pause(false);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 3u) << "what was saved since reads back without a word";
}

TEST_F(TimeCheckTest, TheCountersRideOnEveryFrameCommit) {
    TimeCheckManager& c = StartClock();
    Frame(2.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("AppOpenTimeSecond"), c.AppOpenTimeSeconds) << "stored without a pause or quit";
    EXPECT_GT(c.AppOpenTimeSeconds, 0);
}

TEST_F(TimeCheckTest, PauseSavesTheCountersAndResumeRestoresThem) {
    PlayerPrefs::SetInt("AppOpenTimeMinuteScaled", 7);
    TimeCheckManager& c = StartClock();
    EXPECT_EQ(c.AppOpenTimeMinutes_Scaled, 7);
    Frame(0.02f);
    c.AppOpenTimeSeconds = 12;
    c.AppOpenTimeMinutes = 34;
    c.AppOpenTimeSeconds_Scaled = 5;
    // StartClock and the first frame may have left events; the check below wants only those sent
    // by the pause.
    design->Journal().ClearMemory();
    app.Pause(true);
    EXPECT_EQ(design->RecentDesignEventIds(), (std::vector<std::string>{"AccmulatedBeat:Star_000", "AccumulatedBeat_Scaled:Star_000"}));
    // Zeroed in memory so that the values seen after resuming can only come from storage.
    c.AppOpenTimeSeconds = c.AppOpenTimeMinutes = c.AppOpenTimeSeconds_Scaled = c.AppOpenTimeMinutes_Scaled = 0;
    app.Pause(false);
    EXPECT_EQ(c.AppOpenTimeSeconds, 12);
    EXPECT_EQ(c.AppOpenTimeMinutes, 34);
    EXPECT_EQ(c.AppOpenTimeSeconds_Scaled, 5);
    EXPECT_EQ(c.AppOpenTimeMinutes_Scaled, 7);
    EXPECT_EQ(c.GetAppOpenTime(), 34 * 60 + 12);
}

TEST_F(TimeCheckTest, PauseBeforeStartUpSwitchedTheClockOnKeepsTheSavedPlayTime) {
    PlayerPrefs::SetInt("AppOpenTimeMinute", 42);
    TimeCheckManager::Instance();
    Frame(0.02f);
    // The counters in memory are still 0, so saving them here or on quit would wipe out the stored
    // 42.
    app.Pause(true);
    app.Quit();
    EXPECT_EQ(PlayerPrefs::GetInt("AppOpenTimeMinute"), 42);
    Frame(5);
    EXPECT_EQ(TimeCheckManager::Instance().AppOpenTimeSeconds, 0) << "nothing counts before Initialize";
    EXPECT_TRUE(PlayerPrefs::GetString("LastDailyReset").empty()) << "nothing is checked before Initialize";
}

TEST_F(TimeCheckTest, ASecondClockObjectRemovesItself) {
    TimeCheckManager& first = TimeCheckManager::Instance();
    auto& second = engine::SceneObject::Create("TimeCheckManager").AddComponent<TimeCheckManager>();
    EXPECT_EQ(&TimeCheckManager::Instance(), &first);
    // The later object gives way while it is being added, and the first one stays the instance.
    EXPECT_TRUE(second.Owner().IsDestroying());
    EXPECT_EQ(first.Owner().Name(), "TimeCheckManager");
}
