/*
 * Gives each test its own application with the local SDK clients, a clock the test can set and a
 * log kept in memory. The clients are installed lazily: the accessors for single clients go
 * through LocalClient, which installs the set on first use and then casts the registered interface
 * to its local class. A test drives the application by frames, either a fixed number of them or
 * until a condition holds, and then inspects the clients or the log.
 */
#pragma once
// A fresh application with local outside-service clients, a manual local clock and a memory log.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "engine/core/Application.h"
#include "engine/device/ManualLocalClock.h"
#include "engine/log/Sinks.h"
#include "engine/sdk/LocalAttribution.h"
#include "engine/sdk/LocalCrashReporter.h"
#include "engine/sdk/LocalDesignAnalytics.h"
#include "engine/sdk/LocalEventAnalytics.h"
#include "engine/sdk/LocalInSceneAds.h"
#include "engine/sdk/LocalRemoteConfig.h"
#include "engine/sdk/LocalRewardedVideoMediation.h"
#include "engine/sdk/LocalSocialSdk.h"
#include "game/framework/GameClocks.h"
#include "game/services/SdkClients.h"

class ServicesFixture : public ::testing::Test {
protected:
    ServicesFixture() {
        // The members are declared further down but are already built when this body runs, so log
        // and clock are valid here.
        engine::Log::AddSink(log);
        GameClocks::Current().local = clock;
    }
    // This body runs before the members are destroyed, so the sink is taken out of the log while
    // it still exists.
    ~ServicesFixture() override { engine::Log::RemoveSink(log); }

    // Installs the local clients with default settings (no settings file).
    SdkClients& Clients() {
        // The flag limits installation to once per fixture, so repeated calls reach the same
        // clients and keep what they have recorded.
        if (!installed_) {
            SdkClients::Install(app, {}, "no-such-settings-file.json");
            installed_ = true;
        }
        return SdkClients::Current();
    }
    template <class Local, class Interface>
    Local& LocalClient() {
        Clients();
        auto* local = dynamic_cast<Local*>(app.TryGetService<Interface>());
        EXPECT_NE(local, nullptr);
        return *local;
    }
    engine::LocalRewardedVideoMediation& Mediation() {
        return LocalClient<engine::LocalRewardedVideoMediation, engine::RewardedVideoMediation>();
    }
    engine::LocalRemoteConfig& Remote() { return LocalClient<engine::LocalRemoteConfig, engine::RemoteConfigClient>(); }
    engine::LocalEventAnalytics& Events() { return LocalClient<engine::LocalEventAnalytics, engine::EventAnalyticsClient>(); }
    engine::LocalDesignAnalytics& Design() { return LocalClient<engine::LocalDesignAnalytics, engine::DesignAnalyticsClient>(); }
    engine::LocalAttribution& Attribution() { return LocalClient<engine::LocalAttribution, engine::AttributionClient>(); }
    engine::LocalCrashReporter& Crash() { return LocalClient<engine::LocalCrashReporter, engine::CrashReporter>(); }
    engine::LocalSocialSdk& Social() { return LocalClient<engine::LocalSocialSdk, engine::SocialSdk>(); }
    engine::LocalInSceneAds& InSceneAds() { return LocalClient<engine::LocalInSceneAds, engine::InSceneAdsClient>(); }

    void Tick(int frames = 1, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) app.Tick(dt);
    }
    // Ticks (sleeping a little between frames, for answers from other threads) until `done` holds or
    // the wall-clock limit passes; returns whether it held.
    bool TickUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::milliseconds{10000}) {
        auto end = std::chrono::steady_clock::now() + limit;
        // The condition is tested before the first tick, so one that already holds returns true
        // without advancing the game. Each pass adds 0.1 s of game time but only about a
        // millisecond of real time, and the limit counts real time.
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            app.Tick(0.1f);
            std::this_thread::sleep_for(std::chrono::milliseconds{1});
        }
        return true;
    }
    int CountEvents(const std::string& name) {
        int n = 0;
        // The comparison adds 1 or 0, and only events still held in RecentEvents are counted.
        for (const auto& e : Events().RecentEvents()) n += e.name == name;
        return n;
    }

    engine::Application app;
    std::shared_ptr<engine::MemorySink> log = std::make_shared<engine::MemorySink>();
    std::shared_ptr<engine::ManualLocalClock> clock = std::make_shared<engine::ManualLocalClock>();

private:
    bool installed_ = false;
};
