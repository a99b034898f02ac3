/*
 * Checks how the service clients are started and how the rest of the game learns that they are
 * ready. One test replaces the clients with mocks to pin the order of the start calls and their
 * keys. The others use the local clients, whose answers arrive on later ticks, and follow remote
 * config from the dependency check through fetch and activation to the ready flag. The last tests
 * cover the social SDK's pause and the start of in-scene advertising.
 */
#include "game/services/SdkStartup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "ServicesFixture.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/task/Routines.h"
#include "game/framework/ABTestManager.h"
#include "game/framework/GamePause.h"
#include "game/services/AdsManager.h"
#include "game/services/InSceneAdsManager.h"
#include "game/services/RemoteConfigClient.h"
#include "game/services/SocialSdkClient.h"

namespace {

using ::testing::_;
using ::testing::Return;
using SDKTool::RemoteConfigClient;

// Takes the callbacks but never calls them, so the dependency check stays unanswered. A start-up
// that waited for the answer would not reach the clients after it.
struct MockRemoteConfig : engine::RemoteConfigClient {
    MOCK_METHOD(void, CheckDependencies, (std::function<void(engine::DependencyStatus)>), (override));
    MOCK_METHOD(void, SetDefaults, (Defaults, std::function<void()>), (override));
    MOCK_METHOD(void, FetchAsync, (int64_t, std::function<void(bool)>), (override));
    MOCK_METHOD(engine::FetchStatus, LastFetchStatus, (), (const, override));
    MOCK_METHOD(std::chrono::system_clock::time_point, LastFetchTime, (), (const, override));
    MOCK_METHOD(bool, Activate, (), (override));
    MOCK_METHOD(std::optional<engine::ConfigValue>, TryGetValue, (const std::string&), (const, override));
    MOCK_METHOD(std::vector<std::string>, Keys, (), (const, override));
    MOCK_METHOD(int, AddUpdateListener, (UpdateListener), (override));
    MOCK_METHOD(void, RemoveUpdateListener, (int), (override));
};
// IsInitialized decides which way SocialSdkClient::Init goes: false leads to Initialize, true
// straight to ActivateApp.
struct MockSocial : engine::SocialSdk {
    MOCK_METHOD(bool, IsInitialized, (), (const, override));
    MOCK_METHOD(void, Initialize, (std::function<void()>, std::function<void(bool)>), (override));
    MOCK_METHOD(void, ActivateApp, (), (override));
};
struct MockAttribution : engine::AttributionClient {
    MOCK_METHOD(void, Initialize, (const std::string&), (override));
    MOCK_METHOD(void, TrackEvent, (const std::string&), (override));
    MOCK_METHOD(void, TrackAdRevenue, (const std::string&, double), (override));
};
struct MockDesign : engine::DesignAnalyticsClient {
    MOCK_METHOD(void, Initialize, (const std::string&, const std::string&), (override));
    MOCK_METHOD(void, AddDesignEvent, (const std::string&), (override));
    MOCK_METHOD(void, AddDesignEvent, (const std::string&, double), (override));
    MOCK_METHOD(void, AddProgressionEvent,
                (engine::ProgressionStatus, const std::string&, const std::string&, const std::string&), (override));
    MOCK_METHOD(void, AddResourceEvent, (engine::ResourceFlow, const std::string&, float, const std::string&, const std::string&),
                (override));
    MOCK_METHOD(void, AddAdEvent, (engine::AdAction, engine::AdType, const std::string&, const std::string&), (override));
    MOCK_METHOD(void, SetCustomDimension01, (const std::string&), (override));
    MOCK_METHOD(void, AddImpressionEvent, (const engine::AdInfo&), (override));
};
// AddRevenueListener returns the listener's number, so the order test supplies one; without it
// gmock would return 0.
struct MockMediation : engine::RewardedVideoMediation {
    MOCK_METHOD(void, Initialize, (const std::string&, std::function<void()>), (override));
    MOCK_METHOD(bool, IsInitialized, (), (const, override));
    MOCK_METHOD(void, SetRewardedCallbacks, (engine::RewardedVideoCallbacks), (override));
    MOCK_METHOD(int, AddRevenueListener, (RevenueListener), (override));
    MOCK_METHOD(void, RemoveRevenueListener, (int), (override));
    MOCK_METHOD(void, LoadRewardedAd, (const std::string&), (override));
    MOCK_METHOD(bool, IsRewardedAdReady, (const std::string&), (const, override));
    MOCK_METHOD(void, ShowRewardedAd, (const std::string&, const std::string&), (override));
};

// Adds an ads manager for InitSDKs and a way to watch a waiting task to what ServicesFixture
// provides.
class SdkStartupTest : public ServicesFixture {
protected:
    // Creates a new scene object on every call, so a test that needs the same manager twice has to
    // keep the reference.
    AdsManager& Ads() { return engine::SceneObject::Create("AdsManager").AddComponent<AdsManager>(); }
    // Runs `task` as a routine and reports when it ended.
    std::shared_ptr<bool> StartWait(engine::Task<void> task) {
        // Shared between the routine and the test, so the flag stays valid whichever of them
        // finishes first.
        auto done = std::make_shared<bool>(false);
        // The task and the flag are parameters, not captures: parameters are moved into the
        // coroutine's frame, while the lambda itself is a temporary that is gone when the routine
        // resumes.
        engine::StartRoutine([](engine::Task<void> t, std::shared_ptr<bool> flag) -> engine::Task<void> {
            co_await std::move(t);
            *flag = true;
        }(std::move(task), done));
        return done;
    }
};

TEST_F(SdkStartupTest, ClientsStartInTheirFixedOrderWithTheirKeysAndNoneIsAwaited) {
    auto remote = std::make_shared<MockRemoteConfig>();
    auto social = std::make_shared<MockSocial>();
    auto attribution = std::make_shared<MockAttribution>();
    auto design = std::make_shared<MockDesign>();
    auto mediation = std::make_shared<MockMediation>();
    app.SetService<engine::RemoteConfigClient>(remote);
    app.SetService<engine::SocialSdk>(social);
    app.SetService<engine::AttributionClient>(attribution);
    app.SetService<engine::DesignAnalyticsClient>(design);
    app.SetService<engine::RewardedVideoMediation>(mediation);
    SdkClients& clients = Clients();
    // Four different values, so that swapped keys, such as game key and secret key, fail the
    // expectations below.
    clients.keys.attributionAppToken = "attribution-token";
    clients.keys.designAnalyticsGameKey = "game-key";
    clients.keys.designAnalyticsSecretKey = "secret-key";
    clients.keys.mediationSdkKey = "mediation-key";
    AdsManager& ads = Ads();

    {
        ::testing::InSequence order;
        // Expectations made while `order` is in scope form one sequence, and it stays in force
        // after the block ends.
        EXPECT_CALL(*remote, CheckDependencies(_));
        EXPECT_CALL(*social, IsInitialized()).WillOnce(Return(false));
        EXPECT_CALL(*social, Initialize(_, _));
        EXPECT_CALL(*attribution, Initialize("attribution-token"));
        EXPECT_CALL(*design, Initialize("game-key", "secret-key"));
        // The listener must be in place before the mediation is initialized.
        EXPECT_CALL(*mediation, AddRevenueListener(_)).WillOnce(Return(1));
        EXPECT_CALL(*mediation, Initialize("mediation-key", _));
    }
    SDKTool::SdkStartup::InitSDKs(ads);
    // The clients after remote config have been started although its dependency check was never
    // answered, which shows that nothing waits for it.
    EXPECT_FALSE(RemoteConfigClient::IsInitComplete());
    EXPECT_FALSE(RemoteConfigClient::isRemoteConfigReady());
}

TEST_F(SdkStartupTest, ReadyFlagIsSetOnceTheFetchedValuesAreActivatedAndEveryTestRead) {
    // Splits start-up in two: the first tick answers the dependency check, and the fetched values
    // follow about 1 s later.
    Remote().SetFetchDelay(1.0);
    Remote().SetRemoteValues({{"EmptyKey", "DEFAULT"}});
    SDKTool::SdkStartup::InitSDKs(Ads());
    Tick();  // the dependency check answers
    EXPECT_TRUE(RemoteConfigClient::IsInitComplete());
    EXPECT_FALSE(RemoteConfigClient::isRemoteConfigReady());
    EXPECT_TRUE(Events().CollectionEnabled());
    EXPECT_FALSE(Events().UserId().empty());
    // Crash reports and analytics share one user id, so entries in both can be matched.
    EXPECT_EQ(Crash().UserId(), Events().UserId());
    // Must end the test when the key is absent, as the next line dereferences the pointer.
    ASSERT_NE(Crash().TryGetCustomKey("UserId"), nullptr);
    EXPECT_EQ(*Crash().TryGetCustomKey("UserId"), Events().UserId());
    // Compared as literal text: the message says that the default values have been set up, so a
    // change to the logged wording has to be repeated here.
    EXPECT_TRUE(log->Contains("创建RemoteConfigClient默认值已经完成"));
    // The fetch is still running at this point, so the value found comes from the defaults.
    ASSERT_TRUE(Remote().TryGetValue("EmptyKey"));

    // 12 ticks are about 1.2 s, enough to pass the 1 s fetch delay.
    Tick(12);
    EXPECT_TRUE(RemoteConfigClient::isRemoteConfigReady());
    EXPECT_TRUE(ABTest::ABTestManager::IsInitialized());

    // The real-time listener is registered after the activation and activates what it is told.
    Remote().PublishUpdate({{"SomeNewKey", "A"}});
    Tick();
    EXPECT_TRUE(log->Contains("Updated keys: SomeNewKey"));
    EXPECT_TRUE(log->Contains("Keys from ActivateValuesOnConfigUpdate activated."));
    EXPECT_EQ(Remote().GetString("SomeNewKey"), "A");
    // An error on the channel is passed to the same listener and ends up in the log.
    Remote().PublishUpdateError("channel closed");
    Tick();
    EXPECT_TRUE(log->Contains("Error occurred while listening: channel closed"));
}

TEST_F(SdkStartupTest, FailedFetchLeavesTheReadyFlagOffAndRegistersNoListener) {
    Remote().SetFetchFails(true);
    SDKTool::SdkStartup::InitSDKs(Ads());
    Tick(20);
    // This flag speaks for the dependency check and the defaults, not for the fetch, so it is set
    // even though the fetch failed.
    EXPECT_TRUE(RemoteConfigClient::IsInitComplete());
    EXPECT_FALSE(RemoteConfigClient::isRemoteConfigReady());
    // An update is published to show that nobody listens: a registered listener would have logged
    // the updated keys.
    Remote().PublishUpdate({{"SomeNewKey", "A"}});
    Tick();
    EXPECT_FALSE(log->Contains("Updated keys:"));
}

TEST_F(SdkStartupTest, FailedDependencyCheckSetsNeitherFlag) {
    Remote().SetDependencyStatus(engine::DependencyStatus::UnavailableMissing);
    SDKTool::SdkStartup::InitSDKs(Ads());
    Tick(20);
    EXPECT_FALSE(RemoteConfigClient::IsInitComplete());
    EXPECT_FALSE(RemoteConfigClient::isRemoteConfigReady());
    EXPECT_TRUE(log->Contains("dependencies"));
    // The user id is set only after the dependency check succeeds, so it is still empty.
    EXPECT_TRUE(Events().UserId().empty());
}

TEST_F(SdkStartupTest, StartUpWaitsForTheRemoteValuesAtMostTheBoundInRealTime) {
    // One way for the wait to end: the fetch takes fetchDelay seconds, the wait is limited by
    // maxWait or else settingsWait, and endsNear is the expected end in real seconds.
    struct Case {
        double fetchDelay;
        std::optional<double> maxWait;  // none: the settings' wait
        double settingsWait;
        double endsNear;
        bool readyAtEnd;
    };
    // In turn: values arrive at 1 s, inside the 5 s limit; a 30 s fetch is given up at the passed
    // 5 s; the same fetch at the 2 s from the settings; and a wait of 0 ends at once, before even
    // an undelayed fetch is applied.
    for (const Case& c : {Case{1.0, 5.0, 5.0, 1.0, true}, Case{30.0, 5.0, 5.0, 5.0, false}, Case{30.0, std::nullopt, 2.0, 2.0, false},
                          Case{0.0, std::nullopt, 0.0, 0.0, false}}) {
        // A new application per case resets the ready flags and starts real time at 0, so endsNear
        // can be compared directly.
        engine::Application caseApp;
        GameClocks::Current().local = clock;
        // The wait is written after Install, so it replaces whatever value Install left in the
        // settings.
        SdkClients::Install(caseApp, {}, "no-such-settings-file.json").settings.remoteConfigWaitSeconds = c.settingsWait;
        // A cast to a reference throws std::bad_cast if another kind of client is installed, so a
        // wrong set-up stops the test here.
        auto& remote = dynamic_cast<engine::LocalRemoteConfig&>(SdkClients::RemoteConfig());
        remote.SetFetchDelay(c.fetchDelay);
        SDKTool::SdkStartup::InitSDKs(engine::SceneObject::Create("AdsManager").AddComponent<AdsManager>());
        GamePause::Hold("OfflineIncomePanel");  // the bound is real time: it runs out while the game is paused
        // Without an argument the limit comes from the settings. The loop below gives up at 60 s,
        // so a task that never ends fails the test instead of hanging it.
        auto done = StartWait(c.maxWait ? RemoteConfigClient::WaitForRemoteDataReady(*c.maxWait)
                                        : RemoteConfigClient::WaitForRemoteDataReady());
        while (!*done && engine::Time::RealtimeSinceStartup() < 60) caseApp.Tick(0.1f);
        // Time moves in steps of 0.1 s, so the end may be seen a tick or two late; 0.25 allows for
        // that.
        EXPECT_NEAR(engine::Time::RealtimeSinceStartup(), c.endsNear, 0.25) << c.fetchDelay;
        EXPECT_EQ(RemoteConfigClient::isRemoteConfigReady(), c.readyAtEnd) << c.fetchDelay;
        EXPECT_TRUE(ABTest::ABTestManager::IsInitialized()) << "the defaults answer once the wait is over";
        // Values that arrive after start-up gave up waiting are still applied.
        while (engine::Time::RealtimeSinceStartup() < c.fetchDelay + 1) caseApp.Tick(0.1f);
        // With a 30 s fetch the loop above runs to 31 s, long after the wait ended at 5 s or 2 s.
        EXPECT_TRUE(RemoteConfigClient::isRemoteConfigReady());
        EXPECT_TRUE(ABTest::ABTestManager::IsInitialized());
    }
}

TEST_F(SdkStartupTest, SocialSdkRecordsActivationsAndHoldsThePauseWhileItHidesTheGame) {
    SDKTool::SocialSdkClient::Init();
    // Initialization answers on the next tick, and the activation follows from that answer.
    EXPECT_EQ(Social().Activations(), 0);
    Tick();
    EXPECT_EQ(Social().Activations(), 1);
    SDKTool::SocialSdkClient::Init();
    // Already initialized, so the second Init activates at once, without a tick and without
    // another Initialize.
    EXPECT_EQ(Social().Activations(), 2);
    EXPECT_EQ(Social().InitializeCalls(), 1);

    Social().SetGameShown(false);
    Tick();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    // Taken while the social SDK still holds its own pause, so showing the game again must not
    // start time.
    GamePause::Hold("NetworkPanel");
    Social().SetGameShown(true);
    Tick();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);  // the network panel still holds its pause
    GamePause::Release("NetworkPanel");
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(SdkStartupTest, InSceneAdvertisingStartsWithTheMainCamera) {
    Clients().keys.inSceneAdsApiKey = "in-scene-key";
    auto& cameraObject = engine::SceneObject::Create("Main Camera");
    // The camera is found by this tag; the object's name is just what the client reports back.
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<engine::Camera>();
    engine::SceneObject::Create("InSceneAdsManager").AddComponent<InSceneAdsManager>();
    Tick();
    EXPECT_EQ(InSceneAds().StartedCameras(), std::vector<std::string>{"Main Camera"});
    EXPECT_EQ(InSceneAds().InitializeCalls(), 1);
    // The key is passed to the client but must not appear in the log.
    EXPECT_FALSE(log->Contains("in-scene-key"));
}

TEST_F(SdkStartupTest, InSceneAdvertisingWithoutAMainCameraIsSkippedWithAWarning) {
    engine::SceneObject::Create("InSceneAdsManager").AddComponent<InSceneAdsManager>();
    // The manager does its work on the tick, not when it is added, so the warning can be checked
    // only afterwards.
    Tick();
    EXPECT_TRUE(InSceneAds().StartedCameras().empty());
    EXPECT_TRUE(log->Contains("no main camera"));
}

}  // namespace
