/*
 * Checks two kinds of stored play statistics: a frame-rate average kept as a sum and a count, and
 * the cash spent on builds kept as text. The first test runs the logger through ticks, a pause and
 * a quit, and reads both the saved values and the events sent. The second starts the logger on
 * extreme or damaged saved values and takes one sample by hand. The third writes and reads the
 * spend without a logger.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/log/Sinks.h"
#include "engine/sdk/LocalEventAnalytics.h"
#include "game/framework/PlayerPrefs.h"
#include "game/services/FPSLogger.h"
#include "game/services/PlayStatistics.h"

TEST(PlayStatistics, TwelveSecondsAtFiftyFramesAndAPauseStoreTheSumAndCountAndReportTheAverage) {
    engine::Application app;
    auto events = std::make_shared<engine::LocalEventAnalytics>("");
    app.SetService<engine::EventAnalyticsClient>(events);
    auto& logger = engine::SceneObject::Create("FPSLogger").AddComponent<FPSLogger>();
    for (int frame = 0; frame < 600; ++frame) app.Tick(0.02f);
    app.Pause(true);
    // 600 frames of 0.02 s are 12 s at 50 frames per second. Three samples of 50 add up to 150,
    // and 150 / 3 gives the average of 50.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("AverageFrameRate"), 150);
    EXPECT_EQ(PlayerPrefs::GetInt("AverageFrameRate_Count"), 3);
    EXPECT_FLOAT_EQ(logger.AverageFrameRate(), 50);
    app.Pause(false);
    auto sent = events->RecentEvents();
    ASSERT_EQ(sent.size(), 1u) << "resuming sends nothing";
    EXPECT_EQ(sent[0].name, "AverageFPS");
    app.Quit();
    EXPECT_EQ(events->RecentEvents().size(), 2u) << "quitting reports once more";
    // No frame runs between the pause and the quit, so the step from 3 to 4 is a sample taken by
    // quitting itself.
    EXPECT_EQ(PlayerPrefs::GetInt("AverageFrameRate_Count"), 4);
}

// A saved count of INT32_MAX once overflowed at the next sample (undefined behaviour).
TEST(PlayStatistics, TheFrameRateLogKeepsItsAverageAtTheLargestCountAndSetsADamagedSumAside) {
    engine::Application app;
    auto log = std::make_shared<engine::MemorySink>();
    engine::Log::AddSink(log);
    struct Case {
        float sum;
        int count;
        int countAfter;  // after one sample at 50 frames per second
        float averageAfter;
        bool damaged;
    };
    const int largest = std::numeric_limits<int>::max();
    // At the largest count, sum and count are both halved before the sample is added: 2147483647 /
    // 2 + 1 = 1073741824, and the average stays 50. A negative or infinite sum, or a negative
    // count, is dropped, so the new sample stands alone with a count of 1.
    for (Case c : {Case{50.0f * static_cast<float>(largest), largest, largest / 2 + 1, 50, false},
                   Case{-1, 3, 1, 50, true}, Case{std::numeric_limits<float>::infinity(), 3, 1, 50, true},
                   Case{150, -2, 1, 50, true}}) {
        SCOPED_TRACE(std::to_string(c.sum) + " over " + std::to_string(c.count));
        log->Clear();
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetFloat("AverageFrameRate", c.sum);
        PlayerPrefs::SetInt("AverageFrameRate_Count", c.count);
        auto& logger = engine::SceneObject::Create("FPSLogger").AddComponent<FPSLogger>();
        // One frame of 0.02 s gives the logger a rate of 50 to record.
        app.Tick(0.02f);
        logger.RecordFrameRate();
        EXPECT_EQ(logger.frameCount, c.countAfter);
        EXPECT_NEAR(logger.AverageFrameRate(), c.averageAfter, 0.01f);
        EXPECT_EQ(PlayerPrefs::HasKey("AverageFrameRate_Unreadable"), c.damaged);
        EXPECT_EQ(log->Count(engine::LogLevel::Error), c.damaged ? 1u : 0u);
        // The old logger is destroyed and a frame passes before the next case clears the prefs, so
        // two cases do not share a logger.
        engine::SceneObject::Destroy(&logger.Owner());
        app.Tick(0.02f);
    }
    engine::Log::RemoveSink(log);
}

TEST(PlayStatistics, TheBuildSpendIsADecimalTextThatReadsZeroWhenAbsent) {
    engine::Application app;
    EXPECT_DOUBLE_EQ(GameRecordData::TotalBuildCashSpend(), 0);
    GameRecordData::SetTotalBuildCashSpend(1234.5);
    EXPECT_EQ(PlayerPrefs::GetString("TotalBuildCashSpend"), "1234.5");
    EXPECT_DOUBLE_EQ(GameRecordData::TotalBuildCashSpend(), 1234.5);
    // Text that is not a number reads as 0, the same as a missing entry, and does not throw.
    PlayerPrefs::SetString("TotalBuildCashSpend", "garbage");
    EXPECT_DOUBLE_EQ(GameRecordData::TotalBuildCashSpend(), 0);
}
