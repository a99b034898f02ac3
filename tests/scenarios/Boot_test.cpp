/*
 * Runs the game's start-up inside the test process through restaurant::Runner and checks the order
 * of its steps, its waiting and its failures. Each test works in its own temporary folder, which
 * holds the save and, where needed, settings and a report. Two tests let the runner play a whole
 * timed run and read its report; the other two call Boot, Step and Finish themselves, so they can
 * look at live objects between frames. Log lines are caught by a memory sink that has to be
 * attached before the runner starts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <chrono>
#include <fstream>
#include <thread>

#include "app/Runner.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/Json.h"
#include "engine/data/RunReport.h"
#include "engine/log/Sinks.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "game/framework/Boot.h"
#include "game/framework/GamePause.h"
#include "game/framework/LevelLoading.h"
#include "game/framework/LoadingPanelUI.h"
#include "game/framework/SceneVariables.h"
#include "game/services/NetWorkDetectionManager.h"
#include "tests/support/LoopbackHttpServer.h"

using namespace engine;

namespace {

// The test's name and the process id keep folders apart. Anything already there is removed first,
// as a test that stops at a failed ASSERT never reaches its own clean-up.
std::filesystem::path FreshDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("restaurant-boot-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Plays a 20-second run to its end and returns the parsed report. The save in the folder is left
// alone, so a second call with the same folder starts from what the first one stored.
Json RunOnce(const std::filesystem::path& dir, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"--headless", "--seconds", "20", "--save-dir", (dir / "save").string(),
                                     "--report", (dir / "report.json").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    restaurant::Runner runner(restaurant::RunOptions::Parse(args));
    EXPECT_EQ(runner.Run(), 0);
    std::ifstream in(dir / "report.json");
    return Json::parse(in);
}

// Writes a settings file that points the network check at the given address, with short waits of 1
// and 2 seconds so that an offline check fails quickly.
std::filesystem::path SettingsWith(const std::filesystem::path& dir, const std::string& url) {
    Json settings = {{"reachabilityUrl", url}, {"reachabilityTimeoutSeconds", 1}, {"remoteConfigWaitSeconds", 2}};
    auto file = dir / "settings.json";
    std::ofstream(file) << settings.dump();
    return file;
}

}  // namespace

// The same folder is used for both runs: the first starts from nothing, the second from the first
// one's save.
TEST(Boot, ColdStartRunsEveryStepIntoTheFirstLevelAndASecondRunKeepsTheSave) {
    auto dir = FreshDir("cold");
    auto log = std::make_shared<MemorySink>();
    Log::AddSink(log);
    Json first = RunOnce(dir);
    // Removed before the second run, whose start-up lines would otherwise be added to the list
    // compared below.
    Log::RemoveSink(log);

    EXPECT_TRUE(first["boot"]["finished"].get<bool>());
    EXPECT_EQ(first["level"], 1);
    EXPECT_EQ(first["currentRestaurant"], 1);
    EXPECT_TRUE(first.contains("wallet"));
    EXPECT_TRUE(first["abGroups"].is_object());

    std::vector<std::string> flowLines;
    for (auto& text : log->Texts())
        if (text.rfind("[BootFlow] ", 0) == 0) flowLines.push_back(text);
    // The order is part of the check. Each of the 11 steps logs one line as it begins and one as
    // it completes, so 22 lines are expected.
    std::vector<std::string> steps = {"InitGlobalGameSettings", "CheckGameVersion", "LoadGameConfigAndData",
                                      "CreateGameManager", "CreateUIRoot", "CheckNetwork", "InitSDKs",
                                      "LoadingLevelPrepare", "WaitUntilRemoteDataReady", "LoadingLevel",
                                      "InitTimeChecker"};
    std::vector<std::string> expected;
    for (auto& s : steps) {
        expected.push_back("[BootFlow] 开始执行：" + s);
        expected.push_back("[BootFlow] 完成执行：" + s);
    }
    // Comparing whole lists catches a step that is skipped, repeated or started before the one
    // ahead of it has completed.
    EXPECT_EQ(flowLines, expected);
    EXPECT_TRUE(log->Contains("GoTransitionScene"));
    EXPECT_TRUE(log->Contains("场景加载已完成"));
    EXPECT_TRUE(log->Contains("每日刷新！")) << "the reset clock started";

    {
        // Kept in its own block, so this store is gone before the second run opens the file.
        engine::SqlitePreferenceStore store(dir / "save" / "preferences.sqlite");
        for (const char* key : {"Version", "GameLevel", "CurrentRestaurantData"}) EXPECT_TRUE(store.HasKey(key)) << key;
    }
    Json second = RunOnce(dir);
    EXPECT_TRUE(second["boot"]["finished"].get<bool>());
    // The groups of the first run must come back unchanged, not be drawn anew at each start.
    EXPECT_EQ(second["abGroups"], first["abGroups"]);
    std::filesystem::remove_all(dir);
}

// Starts against a port where nobody listens, then opens a server on that very port, so the
// waiting check succeeds without any change of settings.
TEST(Boot, OfflineStartWaitsAtTheNetworkCheckUntilTheServerAnswers) {
    auto dir = FreshDir("offline");
    std::string closed = LoopbackHttpServer::ClosedPortUrl();
    // Takes the text after the last colon. stoi stops at the first character that is not a digit,
    // so "4567/x" would still give 4567.
    int port = std::stoi(closed.substr(closed.rfind(':') + 1));
    auto options = restaurant::RunOptions::Parse({"--headless", "--seconds", "120", "--save-dir", (dir / "save").string(),
                                                  "--settings", SettingsWith(dir, closed).string()});
    restaurant::Runner runner(options);
    runner.Boot();
    // The check's answer comes from a real socket on another thread, so frames are given wall time too.
    auto stepUntil = [&](auto done, int maxFrames) {
        // The condition is tested before each frame. Running out of frames is not reported here,
        // so the checks after each call have to confirm the state.
        for (int i = 0; i < maxFrames && !done(); ++i) {
            runner.Step();
            // 2000 frames of at least 2 ms make 4 seconds or more of wall time, enough for the
            // 1-second check to time out.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    };
    stepUntil([] { return GamePause::IsPaused(); }, 2000);
    for (int i = 0; i < 60 * 4; ++i) runner.Step();  // a few more failed checks while offline

    auto* boot = SceneObject::FindObjectOfType<GameBoot::Boot>();
    ASSERT_NE(boot, nullptr);
    // The list is reached through the boot object, which removes itself once start-up is finished,
    // so it is read before the server begins to answer.
    const auto& done = boot->Flow()->CompletedSteps();
    // CheckNetwork is the sixth step, so five completed steps mean that the flow is held exactly
    // there.
    ASSERT_EQ(done.size(), 5u) << "stopped before the network step finished";
    EXPECT_EQ(done.back(), "CreateUIRoot");
    EXPECT_FALSE(NetWorkDetectionManager::Instance()->IsOnline());
    EXPECT_TRUE(GamePause::IsPaused()) << "the blocking panel holds the game";

    {
        // The server lives only as long as this block, while frames are stepped until the boot
        // object is gone.
        LoopbackHttpServer server(port, LoopbackHttpServer::Mode::Answer, 204);
        stepUntil([] { return SceneObject::FindObjectOfType<GameBoot::Boot>() == nullptr; }, 3000);
    }
    EXPECT_EQ(SceneObject::FindObjectOfType<GameBoot::Boot>(), nullptr) << "start-up finished and removed itself";
    EXPECT_FALSE(GamePause::IsPaused());
    EXPECT_NE(SceneVariables::Instance(), nullptr) << "the first level is loaded";
    EXPECT_EQ(LevelLoading::Instance()->State(), LoadState::Null);
    runner.Finish();
    std::filesystem::remove_all(dir);
}

// Uses a data folder in which the fourth step can't find its GameManager resource, so three steps
// complete and the flow stops there.
TEST(Boot, AFailingStepIsLoggedByNameAndTheLoadingPanelSaysStartUpFailed) {
    auto dir = FreshDir("fail");
    auto log = std::make_shared<MemorySink>();
    Log::AddSink(log);
    auto options = restaurant::RunOptions::Parse(
        {"--headless", "--seconds", "5", "--save-dir", (dir / "save").string(), "--data-dir",
         (std::filesystem::path(RESTAURANT_SOURCE_DIR) / "tests/data/bootfail").string()});
    restaurant::Runner runner(options);
    runner.Boot();
    // Stepping goes on for up to 120 frames, which also gives any later step the chance to show up
    // wrongly in the log.
    for (int i = 0; i < 120; ++i) runner.Step();
    Log::RemoveSink(log);

    auto* boot = SceneObject::FindObjectOfType<GameBoot::Boot>();
    ASSERT_NE(boot, nullptr) << "the boot object stays after a failure";
    EXPECT_EQ(boot->Flow()->FailedStep(), "CreateGameManager");
    EXPECT_EQ(boot->Flow()->CompletedSteps().size(), 3u);
    EXPECT_TRUE(log->Contains("[BootFlow] step CreateGameManager failed: resource not found: GameManager"));
    EXPECT_FALSE(log->Contains("[BootFlow] 开始执行：CreateUIRoot")) << "no later step runs";
    auto* panel = SceneObject::FindObjectOfType<LoadingPanelUI>(true);
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->FailureMessage().find("CreateGameManager"), std::string::npos);
    runner.Finish();
    std::filesystem::remove_all(dir);
}

// Stores level and restaurant 9 before the game has ever run on this save; both must come back as
// 2, the last entry.
TEST(Boot, AStoredLevelOutsideTheTableIsPulledBackAtStart) {
    auto dir = FreshDir("clamp");
    {
        engine::SqlitePreferenceStore store(dir / "save" / "preferences.sqlite");
        store.SetInt("GameLevel", 9);
        store.SetInt("CurrentRestaurantData", 9);
        // Written out before the block closes the store, so the run that follows finds both
        // values.
        store.Save();
    }
    Json report = RunOnce(dir);
    EXPECT_TRUE(report["boot"]["finished"].get<bool>());
    EXPECT_EQ(report["level"], 2) << "clamped to the last level of the table";
    EXPECT_EQ(report["currentRestaurant"], 2);
    std::filesystem::remove_all(dir);
}
