/*
 * Runs the game in-process with no window, and plays input scripts into a bare Application. The
 * whole-run tests parse a command line, let the Runner go to its end and then judge it by its
 * return value, the JSON report and the files it left in a scratch directory. The script tests
 * work a level lower: they parse text, attach it with hooks that record into local vectors, and
 * then tick by hand, so a command takes effect only when a tick's time reaches it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/Runner.h"
#include "engine/data/Json.h"
#include "engine/device/InputScript.h"
#include "engine/device/Joystick.h"
#include "engine/log/Sinks.h"
#include "engine/log/Log.h"

using namespace engine;

namespace {

// The process id keeps test processes running side by side apart, and the removal clears what an
// earlier process with the same id left. Within one process the same name gives the same
// directory, wiped again, so tests need names of their own.
std::filesystem::path FreshDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("restaurant-test-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

Json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return Json::parse(in);
}

}  // namespace

TEST(HeadlessRun, RunsTheFirstSceneForTheGivenGameSecondsAndReports) {
    auto dir = FreshDir("run");
    auto options = restaurant::RunOptions::Parse(
        {"--headless", "--seconds", "3", "--save-dir", (dir / "save").string(), "--report", (dir / "r.json").string()});
    restaurant::Runner runner(options);
    EXPECT_EQ(runner.Run(), 0);
    Json report = ReadJson(dir / "r.json");
    // No --frame-time is given, so this also pins the default step: 3 s in 180 frames is 60 frames
    // a second.
    EXPECT_EQ(report["frames"].get<int>(), 180);
    EXPECT_NEAR(report["gameSeconds"].get<double>(), 3.0, 1e-3);
    EXPECT_EQ(report["boot"]["completedSteps"][0], "InitGlobalGameSettings") << "the first scene's boot object ran";
    EXPECT_TRUE(std::filesystem::exists(dir / "save" / "preferences.sqlite"));
    std::filesystem::remove_all(dir);
}

TEST(HeadlessRun, CommandLineMistakesAreRefused) {
    // Only the first element spells out its type: the list's element type is deduced from it, as
    // bare braces have none.
    for (std::vector<std::string> args : {std::vector<std::string>{"--seconds"}, {"--seconds", "ten"},
                                          {"--seconds", "-1"}, {"--frame-time", "0"}, {"--what"}, {"--window", "540"},
                                          {"--window", "540x1170x"}, {"--window", "0x720"}, {"--window", "540 1170"}}) {
        EXPECT_THROW(restaurant::RunOptions::Parse(args), std::invalid_argument) << args[0];
    }
    auto window = restaurant::RunOptions::Parse({"--window", "540x1170"});
    EXPECT_EQ(window.windowWidth, 540);
    EXPECT_EQ(window.windowHeight, 1170);
}

TEST(InputScript, ParsesCommandsAndRejectsMistakesWithTheLine) {
    // Comment lines, trailing comments and blank lines yield no command, so index 2 below is the
    // tap.
    auto script = InputScript::Parse("# walk\n0.5 move 0 1\n1 release  # stop\n\n2 tap 10 20\n3 pause\n4 resume\n");
    ASSERT_EQ(script.Commands().size(), 5u);
    EXPECT_EQ(script.Commands()[0].kind, InputCommand::Kind::Move);
    EXPECT_FLOAT_EQ(script.Commands()[2].y, 20);
    struct Case {
        const char* text;
        const char* fragment;
    };
    for (Case c : {Case{"1 jump", "in:1: unknown command 'jump'"}, Case{"1 move 1", "in:1: move needs two numbers"},
                   Case{"2 release\n1 release", "in:2: times must not go backwards"},
                   Case{"move 1 1", "in:1: expected a time"}, Case{"1 release now", "in:1: unexpected 'now'"},
                   Case{"1 call cash", "in:1: call needs a name and a number"},
                   Case{"1 click", "in:1: click needs an object name"}}) {
        // ADD_FAILURE lets the remaining cases run when a text is wrongly accepted.
        try {
            InputScript::Parse(c.text, "in");
            ADD_FAILURE() << c.text;
        } catch (const InputScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
}

TEST(InputScript, PlaysIntoTheJoystickAndPauseOnRealTime) {
    Application app;
    std::vector<std::pair<std::string, double>> calls;
    // The parsed script is a temporary, gone before the first tick, so what Attach leaves in the
    // app cannot depend on it.
    InputScript::Parse("0.1 move 0 1\n0.3 pause\n0.3 call cash 120\n0.5 resume\n0.6 release\n")
        .Attach(app, nullptr, [&](const std::string& name, double value) { calls.emplace_back(name, value); });
    Joystick& joystick = app.GetOrAddService<Joystick>();
    std::vector<std::pair<bool, bool>> seen;  // touched, paused
    // Pause at 0.3 lands on i = 2, resume at 0.5 on i = 4 and release at 0.6 on i = 5; the touch
    // holds through the pause.
    for (int i = 0; i < 8; ++i) {
        app.Tick(0.1f);
        seen.emplace_back(joystick.IsTouched(), app.IsPaused());
    }
    // Frame i runs at real time 0.1 * (i + 1): a command applies in the first frame that reaches its time.
    EXPECT_EQ(seen, (std::vector<std::pair<bool, bool>>{{true, false}, {true, false}, {true, true}, {true, true},
                                                        {true, false}, {false, false}, {false, false}, {false, false}}));
    EXPECT_EQ(calls, (std::vector<std::pair<std::string, double>>{{"cash", 120}})) << "a call reaches the program's hook once";
}

TEST(InputScript, ClicksGoToTheHookAndOnesNothingTakesWarnWithTheLine) {
    Application app;
    auto sink = std::make_shared<MemorySink>();
    Log::AddSink(sink);
    std::vector<std::string> clicked;
    // The hook's false for Nowhere, on the second line, is what brings the warning.
    InputScript::Parse("0.1 click SettingButton\n0.1 click Nowhere\n0.2 move 0 1\n", "walk.txt")
        .Attach(app, nullptr, nullptr, [&](const std::string& name) {
            clicked.push_back(name);
            return name == "SettingButton";
        });
    // The first tick reaches both clicks at 0.1, the second the move at 0.2.
    app.Tick(0.1f);
    app.Tick(0.1f);
    // The log outlives this test, so the sink is taken out; the shared pointer keeps its messages
    // readable below.
    Log::RemoveSink(sink);
    EXPECT_EQ(clicked, (std::vector<std::string>{"SettingButton", "Nowhere"}));
    EXPECT_TRUE(sink->Contains("walk.txt:2: click Nowhere")) << "the warning names the script line";
    EXPECT_TRUE(app.GetOrAddService<Joystick>().IsTouched()) << "the script goes on after it";
}

TEST(HeadlessRun, TheInputScriptWalksThePlayerInTheFirstLevel) {
    auto dir = FreshDir("walk");
    auto options = restaurant::RunOptions::Parse(
        {"--headless", "--seconds", "16", "--seed", "1", "--save-dir", (dir / "save").string(), "--report", (dir / "r.json").string(),
         "--input", (std::filesystem::path(RESTAURANT_SOURCE_DIR) / "tests/data/inputs/player-walk.txt").string()});
    restaurant::Runner runner(options);
    EXPECT_EQ(runner.Run(), 0);
    Json report = ReadJson(dir / "r.json");
    ASSERT_TRUE(report.contains("player"));
    // Up, left past the counter block and down at 3 m/s from the spawn point (0, 0, -4); nothing on
    // the way hands out food, as the level's food is made by stations still to be built.
    EXPECT_NEAR(report["player"]["position"]["x"].get<double>(), -10.0, 0.2);
    // At 3 m/s a 1/60 s frame covers 0.05 m, so the 0.2 tolerance allows about four frames of
    // walking.
    EXPECT_NEAR(report["player"]["position"]["z"].get<double>(), -6.0, 0.2);
    EXPECT_EQ(report["player"]["carried"]["front"], 0);
    EXPECT_EQ(report["player"]["carried"]["back"], 0);
    std::filesystem::remove_all(dir);
}
