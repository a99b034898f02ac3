#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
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
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("AverageFrameRate"), 150);
    EXPECT_EQ(PlayerPrefs::GetInt("AverageFrameRate_Count"), 3);
    EXPECT_FLOAT_EQ(logger.AverageFrameRate(), 50);
    app.Pause(false);
    auto sent = events->RecentEvents();
    ASSERT_EQ(sent.size(), 1u) << "resuming sends nothing";
    EXPECT_EQ(sent[0].name, "AverageFPS");
    app.Quit();
    EXPECT_EQ(events->RecentEvents().size(), 2u) << "quitting reports once more";
    EXPECT_EQ(PlayerPrefs::GetInt("AverageFrameRate_Count"), 4);
}

TEST(PlayStatistics, TheBuildSpendIsADecimalTextThatReadsZeroWhenAbsent) {
    engine::Application app;
    EXPECT_DOUBLE_EQ(GameRecordData::TotalBuildCashSpend(), 0);
    GameRecordData::SetTotalBuildCashSpend(1234.5);
    EXPECT_EQ(PlayerPrefs::GetString("TotalBuildCashSpend"), "1234.5");
    EXPECT_DOUBLE_EQ(GameRecordData::TotalBuildCashSpend(), 1234.5);
    PlayerPrefs::SetString("TotalBuildCashSpend", "garbage");
    EXPECT_DOUBLE_EQ(GameRecordData::TotalBuildCashSpend(), 0);
}
