/*
 * Drives the level loader inside a booted headless game and checks what a load leaves behind, both
 * when it succeeds and when it fails: loaded scenes, stored level, loader state, events, log lines
 * and the loading panel. Loads progress as frames are stepped, so a test starts one, steps a fixed
 * number of frames and then reads the result. The fixture waits for start-up to end before it
 * records the log, which keeps the first level's own loading out of the comparisons. The
 * broken-level test builds its own runner because it needs another data folder, and the panel's
 * fill is tested on a bare Application with a state set by hand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/Runner.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Sinks.h"
#include "game/framework/Boot.h"
#include "game/framework/CameraController.h"
#include "game/framework/EventCenter.h"
#include "game/framework/LevelLoading.h"
#include "game/framework/LoadingPanelUI.h"
#include "game/framework/Managers.h"
#include "game/framework/PlayerPrefs.h"
#include "game/framework/SceneVariables.h"
#include "game/framework/UIManager.h"
#include "game/progression/RestaurantManager.h"
#include "game/simulation/FoodWorld.h"
#include "game/simulation/TagComponents.h"
#include "game/ui/SettingPanel.h"

using namespace engine;
using RestaurantSystem::Restaurant;

namespace {

// GoogleTest makes a new fixture object for each test, so each one boots its own game on an
// emptied save folder and shares no loader state with the others.
class LevelLoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("restaurant-load-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        runner = std::make_unique<restaurant::Runner>(
            restaurant::RunOptions::Parse({"--headless", "--seconds", "600", "--seed", "1", "--save-dir", (dir / "save").string()}));
        runner->Boot();
        // Start-up is spread over frames and is finished once the Boot object is gone. The limit
        // of 600 frames turns a start-up that hangs into a failed assertion, and a fatal failure
        // in SetUp keeps the test body from running.
        for (int i = 0; i < 600 && SceneObject::FindObjectOfType<GameBoot::Boot>(); ++i) runner->Step();
        ASSERT_EQ(SceneObject::FindObjectOfType<GameBoot::Boot>(), nullptr) << "start-up finished";
        Log::AddSink(log);
    }
    void TearDown() override {
        Log::RemoveSink(log);
        // The runner is destroyed by hand because the fixture's members outlive TearDown, and the
        // game has to be gone before its save folder is deleted.
        runner.reset();
        std::filesystem::remove_all(dir);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runner->Step();
    }
    // Picks the log texts that equal one of the wanted lines as a whole. The result keeps the
    // log's order and its repeats, so comparing it with a list proves both the order and that each
    // line was written exactly once.
    std::vector<std::string> Lines(std::initializer_list<const char*> wanted) {
        std::vector<std::string> out;
        for (auto& t : log->Texts())
            for (const char* w : wanted)
                if (t == w) out.push_back(t);
        return out;
    }

    std::filesystem::path dir;
    std::unique_ptr<restaurant::Runner> runner;
    std::shared_ptr<MemorySink> log = std::make_shared<MemorySink>();
};

}  // namespace

TEST_F(LevelLoadingTest, AnotherRestaurantLoadsThroughTheTransitionSceneInOrder) {
    LevelLoading& loader = *LevelLoading::Instance();
    std::vector<std::string> events;
    // Only the address matters: it identifies this test as the listener.
    int key = 0;
    loader.AddLoadingStartListener([&] { events.push_back("start"); });
    // Records the loader's state at the moment of the call. The bool prints as 1 or 0, so "done:1"
    // means the listeners run while the state is still InitLevel, before it returns to Null.
    loader.AddLoadingDoneListener([&] { events.push_back("done:" + std::to_string(loader.State() == LoadState::InitLevel)); });
    // The name is captured by value since the loop variable is gone by the time an event fires;
    // the literal it points to lives on.
    for (const char* name : {"SetTimeCounterPause", "SetTimeCounterStart", "RandomInitTable", "OnLoadingEnterGameEvent"})
        EventCenter::AddListener<>(name, &key, [&events, name] { events.push_back(name); });

    ASSERT_TRUE(loader.StartLoadLevel(Restaurant::Restaurant2));
    // No frame has been stepped since the first call, so the loader must count as busy as soon as
    // StartLoadLevel returns. The single "start" in the events below also shows that the refused
    // call announced nothing.
    EXPECT_FALSE(loader.StartLoadLevel(Restaurant::Restaurant1)) << "a second load while one runs is refused";
    Frames(60 * 5);

    EXPECT_EQ(PlayerPrefs::GetInt("GameLevel"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentRestaurantData"), 2);
    EXPECT_NE(Application::Current().Scenes().FindLoaded("LEVEL_2"), nullptr);
    EXPECT_EQ(Application::Current().Scenes().FindLoaded("LEVEL_1"), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "SetTimeCounterPause", "SetTimeCounterStart", "RandomInitTable",
                                                "done:1"}))
        << "the game-entered event comes only at the first level start of a run";
    // These are compared as exact text, so rewording one of the loader's log lines breaks this
    // check.
    EXPECT_EQ(Lines({"Jump to loading", "Unloading current level", "GoTransitionScene", "到了0.9", "场景加载已完成"}),
              (std::vector<std::string>{"Jump to loading", "Unloading current level", "GoTransitionScene", "到了0.9",
                                        "场景加载已完成"}));
    EXPECT_EQ(loader.State(), LoadState::Null);
    EXPECT_FALSE(Managers::UI().LoadingPanel()->IsShow()) << "hidden half a second after the load, then faded";
    ASSERT_NE(SceneVariables::Instance(), nullptr);
    EXPECT_EQ(SceneVariables::Instance()->AreaPropDic().size(), 2u) << "the dining room and the garden";
    EXPECT_NE(Managers::CameraController(), nullptr) << "focus shots run on the level's camera controller";
}

TEST_F(LevelLoadingTest, AFailedLoadPutsTheLoaderLevelAndTimersBack) {
    LevelLoading& loader = *LevelLoading::Instance();
    std::vector<std::string> events;
    int key = 0;
    EventCenter::AddListener<>("SetTimeCounterStart", &key, [&] { events.push_back("timers resumed"); });
    // The call still returns true: the missing level is noticed only while frames are stepped, so
    // the failure shows in the log and the loader's state, not in the return value.
    ASSERT_TRUE(loader.StartLoadLevel(static_cast<Restaurant>(7)));  // no LEVEL_7 ships
    Frames(60 * 5);
    EXPECT_TRUE(log->Contains("Level load failed"));
    EXPECT_FALSE(log->Contains("Unloading current level")) << "a missing level is found before anything goes";
    EXPECT_NE(Application::Current().Scenes().FindLoaded("LEVEL_1"), nullptr) << "the player stays in the level";
    EXPECT_EQ(Application::Current().Scenes().FindLoaded("TransitionScene"), nullptr);
    EXPECT_TRUE(events.empty()) << "the timers were never paused";
    EXPECT_FALSE(Managers::UI().LoadingPanel()->IsShow());
    EXPECT_EQ(loader.State(), LoadState::Null);
    EXPECT_FALSE(loader.IsLoading());
    EXPECT_EQ(PlayerPrefs::GetInt("GameLevel"), 1);
    EXPECT_EQ(RestaurantSystem::RestaurantManager::Instance()->CurrentRestaurant(), Restaurant::Restaurant1);
    // Asking for the restaurant the player is already in is accepted too; it is a running load
    // that makes the loader refuse.
    EXPECT_TRUE(loader.StartLoadLevel(Restaurant::Restaurant1)) << "a new load can start";
    Frames(60 * 5);
    EXPECT_NE(Application::Current().Scenes().FindLoaded("LEVEL_1"), nullptr);
}

// A level whose file is there but cannot be read fails only after the old level was unloaded.
TEST(LevelLoadingOfABrokenLevel, ALevelThatCannotBeReadBringsThePlayerBackToTheOldOne) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("restaurant-broken-level-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data/Scenes");
    // The folder holds just this file and LEVEL_2, and the rest of the data comes from the shipped
    // folder named as base. Each temporary stream closes at the end of its statement, so both
    // files are complete before the runner boots.
    std::ofstream(dir / "data/Overlay.json") << "{\"base\": \"" << (fs::path(RESTAURANT_SOURCE_DIR) / "data").string() << "\"}";
    // The JSON itself is well formed; what cannot be loaded is the unknown component type. The
    // file exists, so the check that catches a missing level lets it through.
    std::ofstream(dir / "data/Scenes/LEVEL_2.json") << R"({"objects": [{"name": "Broken", "components": [{"type": "NoSuchType"}]}]})";
    {
        auto log = std::make_shared<MemorySink>();
        restaurant::Runner runner(restaurant::RunOptions::Parse({"--headless", "--seconds", "600", "--seed", "1", "--save-dir",
                                                                 (dir / "save").string(), "--data-dir", (dir / "data").string()}));
        runner.Boot();
        for (int i = 0; i < 600 && SceneObject::FindObjectOfType<GameBoot::Boot>(); ++i) runner.Step();
        ASSERT_EQ(SceneObject::FindObjectOfType<GameBoot::Boot>(), nullptr) << "start-up finished";
        Log::AddSink(log);
        LevelLoading& loader = *LevelLoading::Instance();
        ASSERT_TRUE(loader.StartLoadLevel(Restaurant::Restaurant2));
        // These frames have to cover two loads, the one that fails and the one that brings LEVEL_1
        // back.
        for (int i = 0; i < 60 * 6; ++i) runner.Step();
        Log::RemoveSink(log);
        EXPECT_TRUE(log->Contains("LEVEL_2.json")) << "the message names the file";
        EXPECT_NE(Application::Current().Scenes().FindLoaded("LEVEL_1"), nullptr) << "the player is back in the old level";
        EXPECT_EQ(Application::Current().Scenes().FindLoaded("TransitionScene"), nullptr);
        EXPECT_NE(SceneVariables::Instance(), nullptr);
        EXPECT_FALSE(Managers::UI().LoadingPanel()->IsShow());
        EXPECT_EQ(loader.State(), LoadState::Null);
        EXPECT_FALSE(loader.IsLoading());
        EXPECT_EQ(PlayerPrefs::GetInt("GameLevel"), 1);
        EXPECT_EQ(RestaurantSystem::RestaurantManager::Instance()->CurrentRestaurant(), Restaurant::Restaurant1);
    }
    // The block above has ended, so the runner is already destroyed when its folder goes.
    fs::remove_all(dir);
}

TEST(LoadingPanel, FillCreepsTowardsEachStatesTargetAndNeverPassesIt) {
    Application app;
    auto& panel = SceneObject::Create("panel").AddComponent<LoadingPanelUI>();
    LoadState state = LoadState::InitGame;
    // The panel is given a function to ask, not a value, so assigning to state later in the test
    // steers a panel that is already showing.
    panel.Show([&] { return state; });
    for (int i = 0; i < 200; ++i) app.Tick(0.02f);  // 4 s
    EXPECT_NEAR(panel.TotalPercent(), 0.4f, 0.003f);
    for (int i = 0; i < 200; ++i) app.Tick(0.02f);
    EXPECT_NEAR(panel.TotalPercent(), 0.4f, 0.003f) << "stops at the state's target";
    state = LoadState::InitLevel;  // a whole stage behind: 0.4 per second until 0.8
    // 50 ticks of 0.02 s are one second: 0.4 + 0.4 * 1 = 0.8.
    for (int i = 0; i < 50; ++i) app.Tick(0.02f);
    EXPECT_NEAR(panel.TotalPercent(), 0.8f, 0.01f);
    // Ten more seconds are ample for the remaining 0.1. The fill then rests at 0.9, not 1, and the
    // upper bound of 0.912 leaves room for a last step that lands slightly past the target.
    for (int i = 0; i < 500; ++i) app.Tick(0.02f);
    EXPECT_LE(panel.TotalPercent(), 0.9f + 0.002f + 0.01f);
    EXPECT_GE(panel.TotalPercent(), 0.9f);
}

TEST_F(LevelLoadingTest, TheSettingsDialogHoldsThePlayerWhileOpen) {
    auto* food = Project::GamePlay::FoodWorld::TryInstance();
    ASSERT_NE(food, nullptr);
    int player = food->playerEntityId;
    // Looks the component up afresh on each call, since opening and closing the dialog adds and
    // removes it on the same player entity.
    auto held = [&] { return food->world->Has<Project::GamePlay::Ecs::StopMove>(player); };
    EXPECT_FALSE(held());
    Managers::UI().OpenUI<SettingPanel>();
    // The hold is checked some frames after the dialog is opened, and again after it is closed, so
    // neither change has to happen within the call itself.
    Frames(30);
    EXPECT_TRUE(held());
    Managers::UI().CloseUI("SettingPanel", false);
    Frames(30);
    EXPECT_FALSE(held());
}
