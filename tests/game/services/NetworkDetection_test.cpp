/*
 * Runs the connection check and its blocking panel against a loopback server that answers, one
 * that stalls, or a closed port. Build assembles the manager and panel, SwitchOn lets the
 * automatic check run, and the tests then tick until the status changes. They read the outcome
 * from the panel's groups, the pause holders, the recorded online changes and the analytics
 * events.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tests/support/LoopbackHttpServer.h"
#include "ServicesFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework/GamePause.h"
#include "game/services/NetWorkDetectionManager.h"
#include "game/services/NetworkDetectionPanel.h"

namespace {

using Panel = NetworkDetectionPanel;

class NetworkDetectionTest : public ServicesFixture {
protected:
    // The manager with its panel as the first scene holds them; the check stays off until switched on.
    void Build(const std::string& url, double timeoutSeconds = 2.0) {
        Clients().settings.reachabilityUrl = url;
        Clients().settings.reachabilityTimeoutSeconds = timeoutSeconds;
        engine::SceneObject& root = engine::SceneObject::Create("NetWorkDetectionManager");
        // The root stays inactive while components are added and linked, so the manager and panel
        // come alive with their references already set.
        root.SetActive(false);
        manager = &root.AddComponent<NetWorkDetectionManager>();
        engine::SceneObject& panelObject = engine::SceneObject::Create("NetworkDetectionPanel", &root);
        canvas = &panelObject.AddComponent<engine::Canvas>();
        // Starts hidden, so a canvas found enabled later was switched on by the panel.
        canvas->SetEnabled(false);
        panelObject.AddComponent<engine::CanvasGroup>();
        panel = &panelObject.AddComponent<Panel>();
        panel->networkGroup.Reset(&engine::SceneObject::Create("Content", &panelObject).AddComponent<engine::CanvasGroup>());
        panel->okTextGroup.Reset(&engine::SceneObject::Create("OkText", &panelObject).AddComponent<engine::CanvasGroup>());
        panel->loadingGroup.Reset(&engine::SceneObject::Create("Loading", &panelObject).AddComponent<engine::CanvasGroup>());
        okButton = &engine::SceneObject::Create("OkButton", &panelObject).AddComponent<engine::Button>();
        panel->ok_btn.Reset(okButton);
        manager->networkPanel.Reset(panel);
        root.SetActive(true);
        // Records the changes in order. The lambda keeps a pointer to this fixture, so it is valid
        // only as long as the fixture lives.
        NetWorkDetectionManager::IsOnlineAction() = [this](bool online) { onlineChanges.push_back(online); };
    }
    void SwitchOn() { manager->CanAutoNetworkCheck = true; }
    // Being visible is not enough: the group must also take input and block raycasts, or taps
    // would reach the game behind it.
    bool PanelShown() const {
        return canvas->Enabled() && panel->networkGroup->alpha == 1.0f && panel->networkGroup->interactable &&
               panel->networkGroup->blocksRaycasts;
    }

    // Plain pointers into the scene, null until Build has run.
    NetWorkDetectionManager* manager = nullptr;
    Panel* panel = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::Button* okButton = nullptr;
    std::vector<bool> onlineChanges;
};

TEST_F(NetworkDetectionTest, ReachableAddressMakesTheDeviceOnlineWithoutThePanel) {
    LoopbackHttpServer server;
    Build(server.Url());
    SwitchOn();
    ASSERT_TRUE(TickUntil([&] { return manager->IsOnline(); }));
    EXPECT_EQ(panel->CurrentNetworkStatus(), Panel::NetworkState::Connect);
    EXPECT_FALSE(canvas->Enabled());
    EXPECT_FALSE(GamePause::IsPaused());
    EXPECT_EQ(onlineChanges, std::vector<bool>{true});
    EXPECT_EQ(CountEvents("NetworkPanelOpen"), 0);

    // The next check follows 3 s of real time later.
    int connections = server.Connections();
    // A tick is about 0.1 s of game time, so 25 ticks make 2.5 s and stay inside the 3 s interval.
    Tick(25);
    EXPECT_EQ(server.Connections(), connections);
    ASSERT_TRUE(TickUntil([&] { return server.Connections() > connections; }, std::chrono::milliseconds{3000}));
}

TEST_F(NetworkDetectionTest, NothingIsRequestedWhileTheCheckIsSwitchedOff) {
    LoopbackHttpServer server;
    Build(server.Url());
    // About 6 s, long enough for two automatic checks had they been switched on.
    Tick(60);
    EXPECT_EQ(server.Connections(), 0);
    EXPECT_FALSE(manager->IsOnline());
    EXPECT_TRUE(onlineChanges.empty());
}

TEST_F(NetworkDetectionTest, WithNoAddressSetTheDeviceCountsAsOnline) {
    Build("");
    SwitchOn();
    Tick(2);
    EXPECT_TRUE(manager->IsOnline());
    EXPECT_FALSE(GamePause::IsPaused());
}

TEST_F(NetworkDetectionTest, OfflineBlocksAndPausesTheGameUntilTheConnectionComesBack) {
    // Nothing listens on this port, so the connection is refused and the check fails without
    // needing the time-out.
    Build(LoopbackHttpServer::ClosedPortUrl());
    SwitchOn();
    ASSERT_TRUE(TickUntil([&] { return panel->CurrentNetworkStatus() == Panel::NetworkState::Not; }));
    EXPECT_FALSE(manager->IsOnline());
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(GamePause::IsHeldBy(Panel::kPauseHolder));
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(panel->okTextGroup->alpha, 1.0f);
    EXPECT_EQ(panel->loadingGroup->alpha, 0.0f);

    // OK checks again: the waiting indicator replaces the label and stays after another failure.
    okButton->Click();
    EXPECT_EQ(panel->okTextGroup->alpha, 0.0f);
    EXPECT_EQ(panel->loadingGroup->alpha, 1.0f);
    ASSERT_TRUE(TickUntil([&] { return !panel->IsChecking(); }));
    EXPECT_EQ(panel->loadingGroup->alpha, 1.0f);
    EXPECT_TRUE(PanelShown());

    // Further failed checks, 3 s of real time apart while the game stands still, open nothing more.
    double before = engine::Time::RealtimeSinceStartup();
    // 70 ticks cover about 7 s and so at least two more failed checks. The bound of 6.9 leaves
    // room for rounding in the summed steps.
    Tick(70);
    EXPECT_GE(engine::Time::RealtimeSinceStartup() - before, 6.9);
    EXPECT_EQ(CountEvents("NetworkPanelOpen"), 1);
    EXPECT_EQ(CountEvents("NetworkPanelClose"), 0);

    LoopbackHttpServer server;
    // The address is read anew for a check, so the next automatic one reaches the server without a
    // click on OK.
    Clients().settings.reachabilityUrl = server.Url();
    ASSERT_TRUE(TickUntil([&] { return manager->IsOnline(); }));
    EXPECT_EQ(panel->CurrentNetworkStatus(), Panel::NetworkState::Connect);
    EXPECT_FALSE(canvas->Enabled());
    EXPECT_EQ(panel->networkGroup->alpha, 0.0f);
    EXPECT_FALSE(panel->networkGroup->blocksRaycasts);
    // The label and the waiting indicator are back in their first state, ready for the next time
    // the panel opens.
    EXPECT_EQ(panel->okTextGroup->alpha, 1.0f);
    EXPECT_EQ(panel->loadingGroup->alpha, 0.0f);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(CountEvents("NetworkPanelClose"), 1);
    EXPECT_EQ(onlineChanges, std::vector<bool>{true});  // false was already the starting value

    auto events = Events().RecentEvents();
    auto open = std::find_if(events.begin(), events.end(), [](auto& e) { return e.name == "NetworkPanelOpen"; });
    // An assertion that ends the test, because the iterator is dereferenced below.
    ASSERT_NE(open, events.end());
    std::vector<std::string> names;
    for (auto& p : open->parameters) names.push_back(p.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Level", "StarCount", "ExpLevel", "Time", "Time_Scaled"}));
    // Index 1 is StarCount, which goes out as the padded text 000 and not as the number 0.
    EXPECT_EQ(open->parameters[1].value, engine::EventParameterValue(std::string("000")));
}

TEST_F(NetworkDetectionTest, ComingBackOnlineKeepsThePauseOfAnotherHolder) {
    Build(LoopbackHttpServer::ClosedPortUrl());
    SwitchOn();
    ASSERT_TRUE(TickUntil([&] { return panel->CurrentNetworkStatus() == Panel::NetworkState::Not; }));
    // Taken while the panel already holds its own pause. Coming online releases just the panel's
    // hold, so the scale stays 0 until this one goes too.
    GamePause::Hold("RewardedVideo");
    LoopbackHttpServer server;
    Clients().settings.reachabilityUrl = server.Url();
    ASSERT_TRUE(TickUntil([&] { return manager->IsOnline(); }));
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    GamePause::Release("RewardedVideo");
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(NetworkDetectionTest, ServerThatNeverAnswersCountsAsOfflineAfterTheTimeOut) {
    LoopbackHttpServer server(LoopbackHttpServer::Mode::Stall);
    Build(server.Url(), /*timeoutSeconds=*/0.3);
    SwitchOn();
    auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(TickUntil([&] { return panel->CurrentNetworkStatus() == Panel::NetworkState::Not; }));
    // The request uses a real socket, so the limit is wall-clock time; 3 s is ten times the
    // time-out and leaves slack for a slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds{3});
    EXPECT_FALSE(manager->IsOnline());
    EXPECT_TRUE(GamePause::IsPaused());
}

TEST_F(NetworkDetectionTest, OnlyOneCheckRunsAtATime) {
    LoopbackHttpServer server(LoopbackHttpServer::Mode::Stall);
    // With a 1 s time-out against a stalling server, the first check is still running while the
    // clicks and the switch below try to start others.
    Build(server.Url(), /*timeoutSeconds=*/1.0);
    // The return value tells whether a check was started: true here, false for the second call
    // while the first is running.
    EXPECT_TRUE(panel->CheckNetwork());
    EXPECT_FALSE(panel->CheckNetwork());
    okButton->Click();
    okButton->Click();
    SwitchOn();  // the automatic check waits for the running one instead of starting its own
    // The connection may reach the server some ticks after the call, so wait for it before
    // counting.
    ASSERT_TRUE(TickUntil([&] { return server.Connections() >= 1; }));
    Tick(5);
    EXPECT_EQ(server.Connections(), 1);
    ASSERT_TRUE(TickUntil([&] { return !panel->IsChecking(); }));
    // Still one after the check has ended: the refused call and the two clicks were dropped, not
    // queued for later.
    EXPECT_EQ(server.Connections(), 1);
    EXPECT_EQ(panel->CurrentNetworkStatus(), Panel::NetworkState::Not);
}

}  // namespace
