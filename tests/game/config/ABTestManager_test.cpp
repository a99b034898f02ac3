#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/log/Sinks.h"
#include "engine/sdk/LocalRemoteConfig.h"
#include "game/framework/ABTestManager.h"

using ABTest::ABGroupType;
using ABTest::ABTestManager;

namespace {

class ABTestManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The expected groups come from this test folder, so changes to the shipped configuration
        // do not affect these tests.
        app.SetService(std::make_shared<engine::Resources>(std::filesystem::path(RESTAURANT_SOURCE_DIR) / "tests/data/config/ab"));
        remote = std::make_shared<engine::LocalRemoteConfig>(app.MainThread());
        // Registered under the client interface that the manager looks up, while the fixture keeps
        // the concrete type to set the served values.
        app.SetService<engine::RemoteConfigClient>(remote);
        engine::Log::AddSink(log);
    }
    // The log is global and would otherwise keep feeding this sink after the test.
    void TearDown() override { engine::Log::RemoveSink(log); }

    // The server's values become the active ones, as after a successful fetch and activation.
    void Serve(engine::RemoteConfigClient::Defaults values) {
        remote->SetRemoteValues(std::move(values));
        remote->FetchAsync(0, {});
        remote->Activate();
    }
    // Frames of 0.25 s with the per-frame re-read hook.
    void RunFrames(int frames) {
        // Forty frames make exactly 10 s, and 0.25 has an exact float form, so the sum does not
        // drift across the ten-second limit.
        for (int i = 0; i < frames; ++i) {
            app.Tick(0.25f);
            ABTestManager::UpdateRemoteConfigInRuntime();
        }
    }

    engine::Application app;
    std::shared_ptr<engine::LocalRemoteConfig> remote;
    std::shared_ptr<engine::MemorySink> log = std::make_shared<engine::MemorySink>();
};

}  // namespace

TEST_F(ABTestManagerTest, BeforeInitialisationAnswersTheClosedGroupAndLogsAnError) {
    EXPECT_TRUE(ABTestManager::GetABTest(ABTestKey::Build)) << "inEditorValue of Build is A";
    EXPECT_FALSE(ABTestManager::GetABTest(ABTestKey::AudioAB));
    // One error for each of the two lookups above.
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log->Contains("不应在AB还未初始化之前获取AB测试值！"));
    EXPECT_FALSE(ABTestManager::IsInitialized());
    // A key that the test data does not define throws, even before initialisation.
    EXPECT_THROW(ABTestManager::GetABTest(ABTestKey::DailyTask), std::out_of_range);
}

TEST_F(ABTestManagerTest, WithoutRemoteValuesInTimeLookupsAnswerTheDefaultsUntilTheNextLevelLoad) {
    ABTestManager::InitializeFromDefaults();
    EXPECT_FALSE(ABTestManager::GetABTest(ABTestKey::Build)) << "the runtime default B, not the closed value A";
    EXPECT_TRUE(ABTestManager::GetABTest(ABTestKey::Ads)) << "a closed test keeps its designer's value";
    EXPECT_FALSE(log->Contains("不应在AB还未初始化之前获取AB测试值！"));

    // A fetch that comes late does not switch groups in the middle of the level, not even at a re-read.
    Serve({{"Build", "A"}});
    ABTestManager::GetABTestRemoteData();
    // Sixty frames are 15 s, enough to pass the ten-second re-read.
    RunFrames(60);
    EXPECT_FALSE(ABTestManager::GetABTest(ABTestKey::Build));
    // Takes the place of the next level load, the point from which the late value counts.
    ABTestManager::ApplyLateRemoteData();
    EXPECT_TRUE(ABTestManager::GetABTest(ABTestKey::Build));
    EXPECT_TRUE(ABTestManager::HasFinalValue(ABTestKey::Build));
}

TEST_F(ABTestManagerTest, RemoteValueIsAcceptedOnlyWhenItNamesAValidGroup) {
    struct Case {
        const char* remote;
        bool isA;
        bool final;
    };
    // A group is accepted by its exact capital name or by its number, as "1" gives A. Anything
    // else falls back to the default B. A served "B" and a refused value thus give the same group,
    // and just the final flag tells them apart.
    for (Case c : {Case{"A", true, true}, Case{"B", false, true}, Case{"1", true, true}, Case{"C", false, false},
                   Case{"a", false, false}, Case{"DEFAULT", false, false}, Case{"", false, false}, Case{"9", false, false}}) {
        // An accepted value is final, so the cases would disturb one another in a shared
        // application. A fresh one with its own services starts each case from nothing.
        engine::Application fresh;
        fresh.SetService(std::make_shared<engine::Resources>(std::filesystem::path(RESTAURANT_SOURCE_DIR) / "tests/data/config/ab"));
        auto client = std::make_shared<engine::LocalRemoteConfig>(fresh.MainThread());
        fresh.SetService<engine::RemoteConfigClient>(client);
        client->SetRemoteValues({{"Build", c.remote}});
        client->FetchAsync(0, {});
        client->Activate();
        // The log is shared by all cases, so lines of the previous case must go first.
        log->Clear();
        ABTestManager::GetABTestRemoteData();
        EXPECT_EQ(ABTestManager::GetABTest(ABTestKey::Build), c.isA) << c.remote;
        EXPECT_EQ(ABTestManager::HasFinalValue(ABTestKey::Build), c.final) << c.remote;
        std::string line = std::string("更新AB RemoteConfig 值：Type:Build_ABTEST:") + (c.isA ? "A" : "B") +
                           "_RemoteGet:" + (c.final ? "True" : "False");
        EXPECT_TRUE(log->Contains(line)) << c.remote;
        bool loggedAsError = false;
        // The same line is written for accepted and refused values. The level differs, with Error
        // for a refused one.
        for (const auto& e : log->Entries()) loggedAsError |= e.text == line && e.level == engine::LogLevel::Error;
        EXPECT_EQ(loggedAsError, !c.final) << c.remote;
    }
}

TEST_F(ABTestManagerTest, ClosedTestAndMultipleGroups) {
    Serve({{"Ads", "B"}, {"SceneABCTest", "C"}});
    ABTestManager::GetABTestRemoteData();
    EXPECT_TRUE(ABTestManager::GetABTest(ABTestKey::Ads)) << "a closed test ignores the remote value";
    EXPECT_TRUE(log->Contains("更新无AB 值：Type:Ads_ABTEST:A_RemoteGet:True"));
    EXPECT_EQ(ABTestManager::GetABGroupTest(ABTestKey::SceneABCTest), ABGroupType::C);
    // GetABTest answers true for group A alone, so C reads as false here although it is a valid
    // final group.
    EXPECT_FALSE(ABTestManager::GetABTest(ABTestKey::SceneABCTest));
    EXPECT_TRUE(ABTestManager::HasFinalValue(ABTestKey::SceneABCTest));
}

TEST_F(ABTestManagerTest, DefaultsMapHoldsTheOpenTestsOnly) {
    engine::RemoteConfigClient::Defaults expected{
        {"EmptyKey", "DEFAULT"}, {"Build", "B"}, {"AudioAB", "B"}, {"SceneABCTest", "A"}};
    EXPECT_EQ(ABTestManager::CreateDefaultsMap(), expected);
}

TEST_F(ABTestManagerTest, InstalledValidDefaultCountsAsRead) {
    // Nothing is fetched here. The installed default B is read through the client, names a valid
    // group and so counts as final.
    remote->SetDefaults(ABTestManager::CreateDefaultsMap());
    ABTestManager::GetABTestRemoteData();
    EXPECT_TRUE(ABTestManager::HasFinalValue(ABTestKey::Build));
    EXPECT_FALSE(ABTestManager::GetABTest(ABTestKey::Build));
}

TEST_F(ABTestManagerTest, ValueArrivingLaterIsPickedUpAtTheNextTenSecondReRead) {
    ABTestManager::GetABTestRemoteData();
    EXPECT_FALSE(ABTestManager::GetABTest(ABTestKey::Build));
    // Served after the first read. A is valid for Build, while AudioAB has no group C.
    Serve({{"Build", "A"}, {"AudioAB", "C"}});

    RunFrames(40);  // exactly 10 s: not yet past the period
    EXPECT_FALSE(ABTestManager::GetABTest(ABTestKey::Build));
    log->Clear();
    // The 41st frame brings the clock to 10.25 s, past the period.
    RunFrames(1);
    EXPECT_TRUE(ABTestManager::GetABTest(ABTestKey::Build));
    EXPECT_TRUE(log->Contains("Type:Build_ABTEST:A_RemoteGet:True"));
    EXPECT_TRUE(log->Contains("Type:AudioAB_ABTEST:B_RemoteGet:False")) << "an invalid group stays in the re-read";
    EXPECT_FALSE(log->Contains("Type:Ads")) << "a closed test is never read again";

    log->Clear();
    // Another 10.25 s reach the next re-read, where the unresolved AudioAB is asked for again.
    RunFrames(41);
    EXPECT_FALSE(log->Contains("Type:Build_")) << "a test with its value is never read again";
    EXPECT_TRUE(log->Contains("Type:AudioAB_ABTEST:B_RemoteGet:False"));
}

TEST_F(ABTestManagerTest, NoReReadWhilePaused) {
    ABTestManager::GetABTestRemoteData();
    Serve({{"Build", "A"}});
    engine::Time::SetTimeScale(0);
    // These frames would add up to 25 s, but at time scale 0 they do not count towards the period.
    RunFrames(100);
    EXPECT_FALSE(ABTestManager::GetABTest(ABTestKey::Build));
    // After the pause a further 41 frames bring the value.
    engine::Time::SetTimeScale(1);
    RunFrames(41);
    EXPECT_TRUE(ABTestManager::GetABTest(ABTestKey::Build));
}

TEST_F(ABTestManagerTest, WithoutRemoteClientEveryOpenTestKeepsItsDefault) {
    app.SetService<engine::RemoteConfigClient>(nullptr);
    ABTestManager::GetABTestRemoteData();
    EXPECT_FALSE(ABTestManager::GetABTest(ABTestKey::Build));
    // True because the default of this test is A, while Build defaults to B. Neither value is
    // final without a client.
    EXPECT_TRUE(ABTestManager::GetABTest(ABTestKey::SceneABCTest));
    EXPECT_FALSE(ABTestManager::HasFinalValue(ABTestKey::Build));
}

TEST(ABTestHelperTest, BooleanRemoteValues) {
    struct Case {
        const char* text;
        ABGroupType def;
        ABGroupType group;
        bool flag;
    };
    // Just the exact texts ON and OFF are recognised, as A and B, whatever the default. Other
    // texts clear the flag and use the default reduced to two groups: C gives A and D gives B.
    for (Case c : {Case{"ON", ABGroupType::B, ABGroupType::A, true}, Case{"OFF", ABGroupType::A, ABGroupType::B, true},
                   Case{"on", ABGroupType::A, ABGroupType::A, false}, Case{"", ABGroupType::C, ABGroupType::A, false},
                   Case{"x", ABGroupType::D, ABGroupType::B, false}}) {
        // Starts as the opposite of the expected flag, so a call that leaves it unset fails.
        bool flag = !c.flag;
        EXPECT_EQ(ABTest::ABTestHelper::ParseRemoteConfigBoolean(c.text, c.def, flag), c.group) << c.text;
        EXPECT_EQ(flag, c.flag) << c.text;
    }
}
