/*
 * Plays rewarded videos through the local mediation client and compares the names and order of its
 * callbacks. Load, show and Update change the client's state at once, but the callbacks wait in a
 * MainThreadQueue, so a test acts, drains the queue and then compares. Playing time and load delay
 * advance only through Update. A Recorder turns the callbacks into a list of names, with error
 * codes added for failures.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/log/Log.h"
#include "engine/log/Sinks.h"
#include "engine/sdk/LocalRewardedVideoMediation.h"

namespace engine {
namespace {

const std::string kUnit = "0123456789abcdef";
using Calls = std::vector<std::string>;

// Wires every callback to a list of names, as the game's ad manager would listen.
struct Recorder {
    std::vector<std::string> calls;
    std::vector<AdInfo> infos;

    // The callbacks hold a plain pointer to this Recorder, so it has to stay where it is for as
    // long as they may run.
    RewardedVideoCallbacks Callbacks() {
        RewardedVideoCallbacks c;
        // The lambdas below copy note, so they do not depend on this local variable after the
        // function returns. Failures bypass it and store no AdInfo, which leaves infos with the
        // successful steps only.
        auto note = [this](const char* name, const AdInfo& info) {
            calls.push_back(name);
            infos.push_back(info);
        };
        c.onLoaded = [=](const AdInfo& i) { note("loaded", i); };
        c.onLoadFailed = [this](const std::string&, const AdError& e) { calls.push_back("loadFailed:" + std::to_string(e.code)); };
        c.onDisplayed = [=](const AdInfo& i) { note("displayed", i); };
        c.onDisplayFailed = [this](const AdInfo&, const AdError& e) { calls.push_back("displayFailed:" + std::to_string(e.code)); };
        c.onClicked = [=](const AdInfo& i) { note("clicked", i); };
        c.onHidden = [=](const AdInfo& i) { note("hidden", i); };
        c.onRewardReceived = [=](const AdInfo& i, const AdReward&) { note("reward", i); };
        c.onRevenuePaid = [=](const AdInfo& i) { note("revenue", i); };
        return c;
    }
};

class MediationTest : public ::testing::Test {
protected:
    void SetUp() override {
        mediation.SetRewardedCallbacks(recorder.Callbacks());
        mediation.Initialize("settings-key", [this] { recorder.calls.push_back("initialized"); });
        EXPECT_EQ(Drain(), Calls{"initialized"});
    }
    // Delivers what is waiting and returns only the names gathered since the last call. infos is
    // not cleared, so it grows over the whole test.
    std::vector<std::string> Drain() {
        queue.Drain();
        auto calls = recorder.calls;
        recorder.calls.clear();
        return calls;
    }

    MainThreadQueue queue;
    LocalRewardedVideoMediation mediation{queue};
    Recorder recorder;
};

TEST_F(MediationTest, ShowSequenceAcrossFillFailureAndRewardSettings) {
    struct Case {
        const char* name;
        bool fill;
        bool showFails;
        bool grantsReward;
        Calls afterLoad;
        bool ready;
        Calls afterShow;
        Calls afterPlay;
    };
    // Revenue is reported on display and does not depend on the reward: the video closed early
    // still pays but gives no reward. When a reward is due it comes before hidden. A failed show
    // has no further callbacks, so its last list is empty.
    const Case cases[] = {
        {"watched to the end", true, false, true, {"loaded"}, true, {"displayed", "revenue"}, {"reward", "hidden"}},
        {"closed early", true, false, false, {"loaded"}, true, {"displayed", "revenue"}, {"hidden"}},
        {"fails to display", true, true, true, {"loaded"}, true, {"displayFailed:-5"}, {}},
        {"no fill", false, false, true, {"loadFailed:204"}, false, {"displayFailed:-24"}, {}},
    };
    // All rows run on one client, so each must end with no video loaded or showing, as the checks
    // at its end confirm.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Drain();
        mediation.SetFill(c.fill);
        mediation.SetShowFails(c.showFails);
        mediation.SetGrantsReward(c.grantsReward);
        mediation.SetShowDuration(30.0);

        mediation.LoadRewardedAd(kUnit);
        EXPECT_EQ(Drain(), c.afterLoad);
        EXPECT_EQ(mediation.IsRewardedAdReady(kUnit), c.ready);

        mediation.ShowRewardedAd(kUnit, "GetGemByRV");
        EXPECT_TRUE(recorder.calls.empty()) << "callbacks must wait for the queue";
        EXPECT_EQ(Drain(), c.afterShow);
        // Holds for the failed show as well: an attempt to show uses up the loaded video.
        EXPECT_FALSE(mediation.IsRewardedAdReady(kUnit));

        // Stops just short of the 30 seconds; the 0.1 that follows completes them and ends the
        // video.
        mediation.Update(29.9);
        EXPECT_EQ(Drain(), Calls{});
        mediation.Update(0.1);
        EXPECT_EQ(Drain(), c.afterPlay);
        EXPECT_FALSE(mediation.IsShowing());
    }
}

TEST_F(MediationTest, CallbacksCarryTheImpression) {
    mediation.SetRevenue(0.0125);
    mediation.SetNetworkName("TestNetwork");
    mediation.SetShowDuration(1.0);
    std::vector<AdInfo> revenueReports;
    int listener = mediation.AddRevenueListener([&](const AdInfo& i) { revenueReports.push_back(i); });
    mediation.LoadRewardedAd(kUnit);
    // Nothing has been drained since the load, yet the video can be shown: readiness follows the
    // load itself, not the delivery of its callback.
    mediation.ShowRewardedAd(kUnit, "RVTables");
    mediation.Update(1.0);
    Drain();
    ASSERT_EQ(recorder.infos.size(), 5u);  // loaded, displayed, revenue, reward, hidden
    // Index 2 is the revenue step in the order given above. This reference points into a vector
    // that grows when the next video plays, so it must not be used after that.
    const AdInfo& paid = recorder.infos[2];
    EXPECT_EQ(paid.adUnitId, kUnit);
    EXPECT_EQ(paid.adFormat, "REWARDED");
    EXPECT_EQ(paid.networkName, "TestNetwork");
    EXPECT_EQ(paid.placement, "RVTables");
    EXPECT_DOUBLE_EQ(paid.revenue, 0.0125);
    ASSERT_EQ(revenueReports.size(), 1u);
    EXPECT_DOUBLE_EQ(revenueReports[0].revenue, 0.0125);

    mediation.RemoveRevenueListener(listener);
    // The first video ended with the Update above, so a second one can start. It brings the
    // reporting listener nothing, and the count stays at 1.
    mediation.LoadRewardedAd(kUnit);
    mediation.ShowRewardedAd(kUnit, "RVTables");
    Drain();
    EXPECT_EQ(revenueReports.size(), 1u);
}

TEST_F(MediationTest, LoadDelayCountsRealSecondsAndRepeatedLoadsWait) {
    mediation.SetLoadDelay(2.0);
    mediation.LoadRewardedAd(kUnit);
    // A repeated request joins the one in progress, so a single "loaded" arrives once 1.5 + 0.5
    // reaches the delay of 2 seconds.
    mediation.LoadRewardedAd(kUnit);
    mediation.Update(1.5);
    EXPECT_EQ(Drain(), Calls{});
    EXPECT_FALSE(mediation.IsRewardedAdReady(kUnit));
    mediation.Update(0.5);
    EXPECT_EQ(Drain(), Calls{"loaded"});
    EXPECT_TRUE(mediation.IsRewardedAdReady(kUnit));
    // Asking again for a loaded video answers at once.
    mediation.LoadRewardedAd(kUnit);
    // The delay is still 2 seconds, but no Update is needed because the video is already there.
    EXPECT_EQ(Drain(), Calls{"loaded"});
}

TEST_F(MediationTest, SecondShowWhileShowingFailsAndClicksAreReported) {
    mediation.LoadRewardedAd(kUnit);
    mediation.ShowRewardedAd(kUnit, "a");
    Drain();
    // A new video may be loaded while another is playing; only showing it is refused. The click
    // that follows belongs to the video still on screen.
    mediation.LoadRewardedAd(kUnit);
    mediation.ShowRewardedAd(kUnit, "b");
    mediation.Click();
    EXPECT_EQ(Drain(), (Calls{"loaded", "displayFailed:-23", "clicked"}));
    EXPECT_TRUE(mediation.IsShowing());
    // Requests are recorded before their outcome is known, so the refused "b" is listed too.
    EXPECT_EQ(mediation.ShowRequests(), (std::vector<std::string>{"a", "b"}));
}

TEST(LocalRewardedVideoMediation, LoadBeforeInitialisationFailsAndTheKeyIsNeverLogged) {
    auto sink = std::make_shared<MemorySink>();
    // The sink is attached before the client is created, so it hears everything logged up to the
    // end of initialisation.
    Log::AddSink(sink);
    MainThreadQueue queue;
    LocalRewardedVideoMediation mediation(queue);
    std::vector<int> failures;
    RewardedVideoCallbacks callbacks;
    callbacks.onLoadFailed = [&](const std::string&, const AdError& e) { failures.push_back(e.code); };
    mediation.SetRewardedCallbacks(callbacks);
    // Loading too early is reported through the failure callback with its own code, delivered by
    // the queue like other results.
    mediation.LoadRewardedAd(kUnit);
    queue.Drain();
    EXPECT_EQ(failures, std::vector<int>{LocalRewardedVideoMediation::kErrorNotInitialized});

    bool initialized = false;
    mediation.Initialize("very-secret-sdk-key", [&] { initialized = true; });
    EXPECT_FALSE(initialized);
    queue.Drain();
    EXPECT_TRUE(initialized);
    Log::RemoveSink(sink);
    EXPECT_FALSE(sink->Contains("very-secret-sdk-key"));
}

TEST(LocalRewardedVideoMediation, DestroyedClientDeliversNothing) {
    MainThreadQueue queue;
    bool called = false;
    {
        // The inner scope destroys the client while its failure callback is still queued. The
        // queue outlives it, and draining must then skip that callback; the same early load in the
        // test above does deliver one.
        LocalRewardedVideoMediation mediation(queue);
        RewardedVideoCallbacks callbacks;
        callbacks.onLoadFailed = [&](const std::string&, const AdError&) { called = true; };
        mediation.SetRewardedCallbacks(callbacks);
        mediation.LoadRewardedAd(kUnit);
    }
    queue.Drain();
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace engine
