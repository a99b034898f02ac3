/*
 * Checks how the game's global services are found, created and kept, together with the timer,
 * vibration, game manager and settings asset built on the same lookups. A service is taken from an
 * existing object of its name or instantiated from the template of that name, and it then lives in
 * the persistent scene. Types have to be registered before a template can be instantiated, and
 * several effects, such as destruction and routine steps, need a tick to show. The captured log
 * makes visible how often a service was initialised or a file was read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/device/Haptics.h"
#include "engine/log/Sinks.h"
#include "game/framework/AudioManager.h"
#include "engine/task/Routines.h"
#include "game/framework/FrameworkTypes.h"
#include "game/framework/GameManager.h"
#include "game/framework/StaticSettingsAsset.h"
#include "game/framework/Managers.h"
#include "game/framework/PlayerPrefs.h"
#include "game/framework/TimeTrigger.h"
#include "game/framework/UIManager.h"
#include "game/services/AdsManager.h"
#include "game/services/ServicesTypes.h"
#include "tests/game/ui/TestResources.h"

namespace {

class ManagersTest : public ::testing::Test {
protected:
    ManagersTest() {
        // Registration comes first because templates refer to components by their type names.
        RegisterFrameworkTypes();
        RegisterServicesTypes();
        engine::Log::AddSink(log);
    }
    ~ManagersTest() override { engine::Log::RemoveSink(log); }

    static size_t CountNamed(const std::string& name) {
        size_t n = 0;
        // The comparison gives 0 or 1, so the sum is the number of objects with that name.
        for (engine::SceneObject* o : engine::SceneObject::AllObjects(true)) n += o->Name() == name;
        return n;
    }
    // One warning stands for one initialisation of the audio manager, as the test's template holds
    // exactly one repeated Pop row.
    size_t DuplicateWarnings() const {
        size_t n = 0;
        for (auto& text : log->Texts()) n += text.find("Duplicate sound type found: Pop") != std::string::npos;
        return n;
    }

    engine::Application app;
    std::shared_ptr<engine::MemorySink> log = std::make_shared<engine::MemorySink>();
};

}  // namespace

TEST_F(ManagersTest, AudioIsInitialisedOncePerObjectAndRecreatedAfterDestruction) {
    // A duplicate row makes every effective Init visible as one warning.
    testsupport::TestResources res(app);
    res.Write("AudioManager", R"({ "name": "AudioManager", "components": [ { "type": "AudioManager",
        "sounds": [ { "soundType": "Pop", "clip": "" }, { "soundType": "Pop", "clip": "" } ] } ] })");
    app.Scenes().LoadEmptyScene("Level");

    AudioManager* first = Managers::Audio();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Managers::Audio(), first);
    EXPECT_EQ(DuplicateWarnings(), 1u);
    EXPECT_EQ(CountNamed("AudioManager"), 1u);
    // Being in the persistent scene is what lets the service outlive scene loads.
    EXPECT_EQ(first->Owner().GetScene(), &app.Scenes().PersistentScene());

    engine::SceneObject::Destroy(&first->Owner());
    // Asked in the same frame, before the tick that completes the destruction.
    EXPECT_NE(Managers::Audio(), first) << "an object being destroyed no longer serves";
    app.Tick(0.02f);
    AudioManager* second = Managers::Audio();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->IsInited());
    // One warning for each of the two objects: repeated lookups do not initialise the same one
    // again.
    EXPECT_EQ(DuplicateWarnings(), 2u);
    EXPECT_EQ(CountNamed("AudioManager"), 1u);
}

TEST_F(ManagersTest, ServiceFoundByNameIsReusedAndKeptAcrossLoads) {
    app.Scenes().LoadEmptyScene("Level");
    // Created by hand in the level scene; the first lookup must adopt this object instead of
    // making a second one.
    engine::SceneObject& existing = engine::SceneObject::Create("AdsManager");
    auto& ads = existing.AddComponent<AdsManager>();

    EXPECT_EQ(Managers::AD(), &ads);
    EXPECT_EQ(CountNamed("AdsManager"), 1u);
    // Loading another scene would take the object along with the level if the lookup had not made
    // it persistent.
    app.Scenes().LoadEmptyScene("Other");
    app.Tick(0.02f);
    EXPECT_EQ(Managers::AD(), &ads);
}

TEST_F(ManagersTest, ServiceWithoutObjectOrTemplateLeavesTheCallerWithout) {
    EXPECT_EQ(Managers::FoundOrCreated<TimeTrigger>("NoSuchService"), nullptr);
    EXPECT_EQ(CountNamed("NoSuchService"), 0u);
    // An object of the name without the component serves nothing either.
    engine::SceneObject::Create("Bare");
    // The lookup needs both the name and the component; an object with only the name gives null.
    EXPECT_EQ(Managers::FoundOrCreated<TimeTrigger>("Bare"), nullptr);
}

TEST_F(ManagersTest, ADamagedServiceTemplateIsReadOnceAndLoggedOnce) {
    testsupport::TestResources res(app);
    // The JSON breaks off in the middle of the component list, so it cannot be parsed.
    res.Write("AudioManager", R"({ "name": "AudioManager", "components": [ { "type": "AudioManager", )");
    app.Scenes().LoadEmptyScene("Level");
    // Three uses give null without throwing and log a single error in total, so the failure is
    // remembered after the first read.
    for (int use = 0; use < 3; ++use) {
        AudioManager* audio = nullptr;
        EXPECT_NO_THROW(audio = Managers::Audio());
        EXPECT_EQ(audio, nullptr);
    }
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log->Contains("AudioManager"));
    // Mended on disk meanwhile: the file is not read again, so nothing changes for this run.
    res.Write("AudioManager", R"({ "name": "AudioManager", "components": [ { "type": "AudioManager" } ] })");
    EXPECT_EQ(Managers::Audio(), nullptr);
    EXPECT_EQ(CountNamed("AudioManager"), 0u);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 1u);
}

TEST_F(ManagersTest, ShippedServiceTemplatesCreateTheirServices) {
    EXPECT_NE(Managers::TimeTrigger(), nullptr);
    EXPECT_NE(Managers::GAPoint(), nullptr);
    AudioManager* audio = Managers::Audio();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0u) << "every sound of the shipped table has its clip";
}

TEST_F(ManagersTest, UIIsTheManagerOnTheActiveUIRoot) {
    // Without a UI root the Try form gives null and the plain form throws.
    EXPECT_EQ(Managers::TryUI(), nullptr);
    EXPECT_THROW(Managers::UI(), std::runtime_error);
    engine::SceneObject& root = engine::SceneObject::Create("UIRoot");
    auto& ui = root.AddComponent<UIManager>();
    EXPECT_EQ(&Managers::UI(), &ui);
    EXPECT_EQ(root.GetScene(), &app.Scenes().PersistentScene());
}

TEST(TimeTriggerTest, TicksFollowTheSinglePrecisionSumOfSteps) {
    engine::Application app;
    auto& trigger = engine::SceneObject::Create("TimeTrigger").AddComponent<TimeTrigger>();
    std::vector<int> seconds, minutes;
    // Captured by reference and also used as the loop counter below, so a listener records the
    // number of the step that called it.
    int step = 0;
    TimeTrigger::UpdatePerSecond().AddListener([&] { seconds.push_back(step); });
    TimeTrigger::UpdatePerMin().AddListener([&] { minutes.push_back(step); });
    for (step = 1; step <= 3000; ++step) trigger.FixedUpdate();

    ASSERT_GE(seconds.size(), 3u);
    // A minute of 3000 steps means 0.02 s each. Fifty of them add up to slightly less than 1 in
    // single precision, so the first second falls on step 51. The remainder is carried over, which
    // puts the next ones 50 steps apart, at 101 and 151.
    EXPECT_EQ(seconds[0], 51);
    EXPECT_EQ(seconds[1], 101);
    EXPECT_EQ(seconds[2], 151);
    EXPECT_EQ(minutes, std::vector<int>{3000});
}

TEST(TimeTriggerTest, PausedGameRaisesNoTicksAndKeepsTheRemainder) {
    engine::Application app;
    RegisterFrameworkTypes();
    TimeTrigger* trigger = Managers::TimeTrigger();
    ASSERT_NE(trigger, nullptr);
    int ticks = 0;
    TimeTrigger::UpdatePerSecond().AddListener([&] { ++ticks; });
    // 25 * 0.02 = 0.5 s, short of a tick; the check below leaves some room by asking for more than
    // 0.3.
    for (int i = 0; i < 25; ++i) app.Tick(0.02f);
    float remainder = trigger->SecondTimer();
    EXPECT_GT(remainder, 0.3f);

    Managers::PauseGame();
    // Four seconds of frames, which would raise ticks if the game were not paused.
    for (int i = 0; i < 200; ++i) app.Tick(0.02f);
    EXPECT_EQ(ticks, 0);
    EXPECT_FLOAT_EQ(trigger->SecondTimer(), remainder);

    Managers::ResumeGame();
    // Another 1.2 s on top of the kept 0.5 s makes 1.7 s, so exactly one tick is due.
    for (int i = 0; i < 60; ++i) app.Tick(0.02f);
    EXPECT_EQ(ticks, 1);
}

TEST(VibrationManagerTest, HapticsFollowTheVibrateSetting) {
    struct Case {
        const char* name;
        int stored;  // -1: never written
        bool plays;
    };
    for (Case c : {Case{"fresh install", -1, true}, Case{"on", 1, true}, Case{"off", 0, false}}) {
        // A new application for each case, so neither the stored setting nor the list of played
        // haptics carries over.
        engine::Application app;
        // A negative value writes nothing, which leaves the setting at its default of vibrating.
        if (c.stored >= 0) PlayerPrefs::SetInt("Vibrate", c.stored);
        Managers::Vibrate().Haptic(engine::HapticPreset::MediumImpact);
        auto played = app.GetOrAddService<engine::Haptics>().Played();
        EXPECT_EQ(played.size(), c.plays ? 1u : 0u) << c.name;
    }
}

TEST(GameManagerTest, TemplateMakesTheInstanceAndInitTakesOneFrame) {
    engine::Application app;
    RegisterFrameworkTypes();
    auto& object = engine::Resources::Current().Instantiate("GameManager");
    auto* manager = object.TryGetComponent<GameManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(GameManager::Instance(), manager);
    EXPECT_TRUE(manager->EnterGameToLoadingEvent());

    bool done = false;
    // The manager and the flag are passed as parameters, not captured. The lambda object is gone
    // at the end of this statement while the coroutine is still suspended, so captures would
    // dangle; parameters are kept in the coroutine frame.
    engine::StartRoutine([](GameManager& m, bool& flag) -> engine::Task<void> {
        co_await m.Init();
        flag = true;
    }(*manager, done));
    EXPECT_FALSE(done);
    app.Tick(0.02f);
    EXPECT_TRUE(done);

    // A second copy removes itself.
    engine::Ref<engine::SceneObject> copy(&engine::Resources::Current().Instantiate("GameManager"));
    // The extra copy is removed during this tick, and the first instance stays the registered one.
    app.Tick(0.02f);
    EXPECT_FALSE(copy);
    EXPECT_EQ(GameManager::Instance(), manager);
}

namespace {

// TypeName is also the file name under Settings, so the two must match for the asset to be found.
struct TestSettingsAsset : StaticSettingsAsset<TestSettingsAsset> {
    static constexpr const char* TypeName = "TestSettingsAsset";
    std::string moneyIcon;
    int inits = 0;
    void Init() override { ++inits; }
    static void Reflect(engine::Fields<TestSettingsAsset>& f) { f.Field("moneyIcon", &TestSettingsAsset::moneyIcon); }
};

}  // namespace

TEST(StaticSettingsAssetTest, LoadsFromSettingsOnceAndInitialisesOnce) {
    engine::Application app;
    testsupport::TestResources res(app);
    // The failed lookup is not remembered: once the file has been written, the same call succeeds.
    EXPECT_THROW(TestSettingsAsset::Instance(), engine::MissingResourceError);
    res.Write("Settings/TestSettingsAsset", R"({ "moneyIcon": "Icon_cash" })");
    TestSettingsAsset& asset = TestSettingsAsset::Instance();
    EXPECT_EQ(asset.moneyIcon, "Icon_cash");
    EXPECT_EQ(&TestSettingsAsset::Instance(), &asset);
    EXPECT_EQ(asset.inits, 1);
}
