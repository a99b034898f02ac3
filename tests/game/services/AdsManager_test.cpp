/*
 * Drives rewarded videos through a simulated mediation client, moving time on with Tick. A request
 * hands over a callback, the display holds the game pause, and the reward and close notifications
 * settle the outcome, which a later update delivers once. Failed loads go through a retry loop of
 * their own that runs on game time. Tests that use `ads` call StartAds first, since it creates the
 * manager.
 */
#include "game/services/AdsManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "ServicesFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/framework/GamePause.h"
#include "game/framework/PlayerPrefs.h"

namespace {

class AdsManagerTest : public ServicesFixture {
protected:
    // A manager whose mediation client is up and has a video loaded (unless fill is off).
    AdsManager& StartAds(bool fill = true) {
        // The key and the fill setting come before InitAds, because start-up already makes the
        // first load, which succeeds or fails by them.
        Clients().keys.mediationSdkKey = kSecretKey;
        Mediation().SetFill(fill);
        // A default tick is 0.1 s, so a video lasts about ten ticks and the loops of 40 ticks
        // below leave ample room for it to close.
        Mediation().SetShowDuration(1.0);
        ads = &engine::SceneObject::Create("AdsManager").AddComponent<AdsManager>();
        ads->InitAds(nullptr);
        Tick(2);
        return *ads;
    }
    std::vector<engine::LoggedEvent> EventsNamed(const std::string& name) {
        std::vector<engine::LoggedEvent> out;
        for (auto& e : Events().RecentEvents())
            if (e.name == name) out.push_back(e);
        return out;
    }

    // A distinctive text, so that searching the log for it shows whether the key was written
    // there.
    static constexpr const char* kSecretKey = "mediation-key-that-must-never-be-logged";
    AdsManager* ads = nullptr;
};

TEST_F(AdsManagerTest, EarnedVideoIsDeliveredOnTheFrameAfterItClosesAndCounted) {
    StartAds();
    // The optional tells "no answer yet" from an answer of false, so EXPECT_FALSE(result) below
    // checks that nothing has arrived.
    std::optional<bool> result;
    int64_t resultFrame = -1;
    ASSERT_TRUE(ads->TryShowRewardedAd("RVBuildableObject", "Build_1161_2", [&](bool ok) {
        result = ok;
        resultFrame = engine::Time::FrameCount();
        // Time must already be running again when the callback is called, so the pause has to be
        // released first.
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    }));
    EXPECT_FALSE(result);

    Tick();
    EXPECT_TRUE(GamePause::IsHeldBy(AdsManager::kPauseHolder));
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);

    int64_t closeFrame = -1;
    for (int i = 0; i < 40 && !result; ++i) {
        bool wasShowing = Mediation().IsShowing();
        Tick();
        // After Tick the frame counter has moved on, so the frame in which the video closed is one
        // less than the current count.
        if (wasShowing && !Mediation().IsShowing()) closeFrame = engine::Time::FrameCount() - 1;
    }
    ASSERT_TRUE(result);
    EXPECT_TRUE(*result);
    EXPECT_EQ(resultFrame, closeFrame + 1);
    EXPECT_FALSE(GamePause::IsPaused());
    EXPECT_EQ(AdsManager::TotalRVCount(), 1);
    EXPECT_EQ(Attribution().RecentEventNames(), std::vector<std::string>{"RV_COUNT_1"});

    auto complete = EventsNamed("RV_Complete");
    ASSERT_EQ(complete.size(), 1u);
    std::vector<engine::EventParameter> expected{{"Level", 1},       {"Star", "000"},
                                                 {"ExpLevel", 1},    {"RV_Placement", "RVBuildableObject"},
                                                 {"RV_TotalCount", 1}, {"AdSource", "Build_1161_2"}};
    // Comparing vectors also fixes the order of the parameters, not just their values.
    EXPECT_EQ(complete[0].parameters, expected);
    auto designIds = Design().RecentDesignEventIds();
    EXPECT_NE(std::find(designIds.begin(), designIds.end(), "RVBuildableObject_level000"), designIds.end());
    EXPECT_NE(std::find(designIds.begin(), designIds.end(),
                        "RV_Complete:Star_000:RV_PlacementRVBuildableObject:RV_TotalCount_1:AdSource_Build_1161_2"),
              designIds.end());
    EXPECT_NE(std::find(designIds.begin(), designIds.end(), "RV_PaidComplete:Star_000:RV_TotalCount_0:value_0.01"),
              designIds.end());
    EXPECT_EQ(Design().CustomDimension01(), "RV_Complete");
    ASSERT_EQ(EventsNamed("ad_impression").size(), 1u);
    EXPECT_FALSE(log->Contains(kSecretKey));
}

TEST_F(AdsManagerTest, ResultIsNeverDeliveredFromInsideTheCloseNotification) {
    StartAds();
    std::optional<bool> result;
    ASSERT_TRUE(ads->TryShowRewardedAd("OnDailyRewardRVGet", "Day_2", [&](bool ok) { result = ok; }));
    Tick();
    // The notifications are called by hand, reward before close. Even with both in, the callback
    // has to wait for the next update.
    ads->OnRewardedAdReceivedReward(engine::AdInfo{}, engine::AdReward{});
    ads->OnRewardedAdHidden(engine::AdInfo{});
    EXPECT_FALSE(result);
    Tick();
    ASSERT_TRUE(result);
    EXPECT_TRUE(*result);
}

TEST_F(AdsManagerTest, VideoClosedBeforeTheRewardDeliversFalseAndCountsNothing) {
    StartAds();
    // The video still plays and closes, but no reward is reported, so the close alone must lead to
    // the false answer.
    Mediation().SetGrantsReward(false);
    std::optional<bool> result;
    ASSERT_TRUE(ads->TryShowRewardedAd("GetGemByRV", "Shop", [&](bool ok) { result = ok; }));
    for (int i = 0; i < 40 && !result; ++i) Tick();
    ASSERT_TRUE(result);
    EXPECT_FALSE(*result);
    EXPECT_EQ(AdsManager::TotalRVCount(), 0);
    EXPECT_TRUE(EventsNamed("RV_Complete").empty());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(AdsManagerTest, NoVideoReadyAnswersFalseBeforeReturningAndCountsAFailedLoad) {
    StartAds(/*fill=*/false);
    EXPECT_EQ(ads->RetryAttempt(), 1);  // the first load at start-up failed
    std::optional<bool> result;
    // Here the callback runs inside the call itself, unlike with a video that is shown, so a
    // caller must be ready for its answer before this returns.
    EXPECT_FALSE(ads->TryShowRewardedAd("RVTables", "RVTables3_Level2", [&](bool ok) { result = ok; }));
    ASSERT_TRUE(result);
    EXPECT_FALSE(*result);
    EXPECT_TRUE(log->Contains("请求RV广告失败,重新加载广告"));
    // The refused request starts a load of its own, which fails too and takes the count from 1 to
    // 2.
    EXPECT_EQ(ads->RetryAttempt(), 2);
    EXPECT_TRUE(ads->AdName().empty());
    EXPECT_EQ(CountEvents("RV_Click"), 1);  // reported whether or not a video was ready
    EXPECT_FALSE(GamePause::IsPaused());
}

TEST_F(AdsManagerTest, FailedLoadsAreRetriedAfterDoublingDelaysUpToSixtyFourSeconds) {
    StartAds(/*fill=*/false);  // the load at start-up fails: the retries begin
    int loads = Mediation().LoadRequests();
    std::vector<double> loadTimes;
    while (loadTimes.size() < 7) {
        // The step is also the precision with which a load is noticed, which is why the gaps below
        // are allowed to be 0.3 s off.
        Tick(1, 0.25f);
        if (Mediation().LoadRequests() != loads) {
            loads = Mediation().LoadRequests();
            loadTimes.push_back(engine::Time::TimeSinceStart());
        }
        // The seven loads take about 190 s in all, so this limit only ends the loop if the retries
        // stop.
        ASSERT_LT(engine::Time::TimeSinceStart(), 400);
    }
    // The first delay is 2 s and starts after about 0.2 s of start-up ticks.
    EXPECT_NEAR(loadTimes[0], 2.2, 0.35);
    const double expectedGaps[] = {4, 8, 16, 32, 64, 64};
    for (size_t i = 1; i < loadTimes.size(); ++i) EXPECT_NEAR(loadTimes[i] - loadTimes[i - 1], expectedGaps[i - 1], 0.3) << i;

    Mediation().SetFill(true);
    ads->LoadRewardedAd();
    Tick(2);
    // A successful load clears the attempt count from which the delays grow.
    EXPECT_EQ(ads->RetryAttempt(), 0);
    EXPECT_TRUE(ads->IsRewardAdReady());
}

TEST_F(AdsManagerTest, ReloadsCountGameTimeAndWaitWhileThePlayIsPaused) {
    StartAds(/*fill=*/false);
    int loads = Mediation().LoadRequests();
    GamePause::Hold("OfflineIncomePanel");
    Tick(50);  // 5 s of real time, none of game time
    EXPECT_EQ(Mediation().LoadRequests(), loads);
    GamePause::Release("OfflineIncomePanel");
    // 2.5 s of game time covers the first delay of 2 s but not the 4 s that follow it, so exactly
    // one load is added.
    Tick(25);
    EXPECT_EQ(Mediation().LoadRequests(), loads + 1);
}

TEST_F(AdsManagerTest, SecondRequestWhileAVideoIsUnderWayIsRefusedAndTheFirstStillGetsItsResult) {
    StartAds();
    // A list instead of an optional, so that a second delivery of the same result would show.
    std::vector<bool> first;
    std::optional<bool> second;
    ASSERT_TRUE(ads->TryShowRewardedAd("PlayerSkinRv", "Skin_3", [&](bool ok) { first.push_back(ok); }));
    Tick();
    EXPECT_FALSE(ads->TryShowRewardedAd("GetGemByRV", "Shop", [&](bool ok) { second = ok; }));
    ASSERT_TRUE(second);
    EXPECT_FALSE(*second);
    for (int i = 0; i < 40 && first.empty(); ++i) Tick();
    ASSERT_EQ(first, std::vector<bool>{true});
    // The refused request did not reach the client: only the first video was asked for.
    EXPECT_EQ(Mediation().ShowRequests().size(), 1u);

    // A stray close afterwards delivers nothing: the callback and the reward were cleared.
    ads->OnRewardedAdHidden(engine::AdInfo{});
    Tick(2);
    EXPECT_EQ(first, std::vector<bool>{true});
    EXPECT_FALSE(ads->IsShowing());
}

TEST_F(AdsManagerTest, VideoThatCannotBeDisplayedAnswersFalseUnpausesAndReloadsAtOnce) {
    StartAds();
    Mediation().SetShowFails(true);
    GamePause::Hold(AdsManager::kPauseHolder);  // as if the display had begun
    int loads = Mediation().LoadRequests();
    std::optional<bool> result;
    // The request is accepted and returns true. That the video cannot be displayed comes out only
    // afterwards, through the callback.
    ASSERT_TRUE(ads->TryShowRewardedAd("WorldOfflineReward", "WorldOfflineReward", [&](bool ok) { result = ok; }));
    Tick();
    ASSERT_TRUE(result);
    EXPECT_FALSE(*result);
    EXPECT_FALSE(GamePause::IsPaused());
    // One tick is far shorter than the 2 s retry delay, so this load did not wait for it.
    EXPECT_GT(Mediation().LoadRequests(), loads);
    EXPECT_FALSE(ads->IsShowing());
}

TEST_F(AdsManagerTest, ClicksOfTheSameOfferAreReportedOncePerFiveSeconds) {
    StartAds();
    Mediation().SetShowFails(true);  // keeps every request short
    struct Tap {
        int atSecond;
        const char* source;
        int reportsAfter;
    };
    // The tap at 3 s is dropped and does not restart the wait: 6 s is measured from the report at
    // 0 s. The other source is reported in the same second, as the limit applies to each offer
    // separately.
    for (Tap tap : {Tap{0, "Build_1_1", 1}, Tap{3, "Build_1_1", 1}, Tap{6, "Build_1_1", 2}, Tap{6, "Build_2_1", 3}}) {
        clock->Set(engine::LocalClock::TimePoint{} + std::chrono::seconds(tap.atSecond));
        ads->TryShowRewardedAd("RVBuildableObject", tap.source, nullptr);
        Tick();
        EXPECT_EQ(CountEvents("RV_Click"), tap.reportsAfter) << "tap at " << tap.atSecond << " s from " << tap.source;
    }
}

TEST_F(AdsManagerTest, EarnedVideoCountReportsItsMilestones) {
    // No manager is created, since the counter is static and needs just the clients to report to.
    Clients();
    struct Case {
        int from, to;
        std::vector<std::string> milestones;
    };
    // A report is made on reaching 1, 3, 5, 10 and 15; the step from 1 to 2 shows that other
    // counts stay silent.
    for (const Case& c : {Case{0, 1, {"RV_COUNT_1"}}, Case{1, 2, {}}, Case{2, 3, {"RV_COUNT_3"}}, Case{4, 5, {"RV_COUNT_5"}},
                          Case{9, 10, {"RV_COUNT_10"}}, Case{14, 15, {"RV_COUNT_15"}}}) {
        PlayerPrefs::SetInt("TotalRVCount", c.from);
        // Clears the events of the previous case, so that the comparison sees just this step's.
        Attribution().Journal().ClearMemory();
        AdsManager::SetTotalRVCount(c.to);
        EXPECT_EQ(AdsManager::TotalRVCount(), c.to);
        EXPECT_EQ(Attribution().RecentEventNames(), c.milestones) << c.from << " -> " << c.to;
    }
}

}  // namespace
