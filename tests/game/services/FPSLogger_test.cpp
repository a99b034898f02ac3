#include "game/services/FPSLogger.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/sdk/LocalEventAnalytics.h"
#include "game/framework/PlayerPrefs.h"

namespace {

// Each level scene holds its own logger; a level change replaces the scene with the next level's.
FPSLogger& LevelWithLogger(engine::Application& app, const char* level) {
    app.Scenes().LoadEmptyScene(level);
    return engine::SceneObject::Create("FPSLogger").AddComponent<FPSLogger>();
}

}  // namespace

// Two samples in the first level, one in the second and one at quit: the samples of the level left
// behind are stored when it unloads, without a report, and the next level's logger counts on.
TEST(FPSLogger, ALevelChangeKeepsTheSamplesOfTheLevelLeftForTheQuitReport) {
    engine::Application app;
    auto events = std::make_shared<engine::LocalEventAnalytics>("");
    app.SetService<engine::EventAnalyticsClient>(events);
    LevelWithLogger(app, "LEVEL_1");
    for (int frame = 0; frame < 600; ++frame) app.Tick(0.02f);  // 12 s at 50 frames a second

    LevelWithLogger(app, "LEVEL_2");
    app.Tick(0.02f);
    EXPECT_EQ(PlayerPrefs::GetInt("AverageFrameRate_Count"), 2) << "stored as the first level unloads";
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("AverageFrameRate"), 100);
    EXPECT_TRUE(events->RecentEvents().empty()) << "a level change reports nothing";

    for (int frame = 0; frame < 299; ++frame) app.Tick(0.025f);  // one more sample, at 40 frames a second
    app.Quit();
    EXPECT_EQ(PlayerPrefs::GetInt("AverageFrameRate_Count"), 4);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("AverageFrameRate"), 180);
    auto sent = events->RecentEvents();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "AverageFPS");
}
