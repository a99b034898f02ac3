#pragma once
// The outside-service clients of one application, with their keys and settings. Each client is the
// application's service of its engine interface (engine::RemoteConfigClient, engine::EventAnalyticsClient,
// ...), which the A/B lookups and the analytics wrapper read too; a test puts its own client there
// before the services start. The local clients that advance with real time are advanced at the start
// of every frame.
#include <filesystem>

#include "engine/sdk/AttributionClient.h"
#include "engine/sdk/CrashReporter.h"
#include "engine/sdk/DesignAnalyticsClient.h"
#include "engine/sdk/EventAnalyticsClient.h"
#include "engine/sdk/InSceneAdsClient.h"
#include "engine/sdk/RemoteConfigClient.h"
#include "engine/sdk/RewardedVideoMediation.h"
#include "engine/sdk/SdkSettings.h"
#include "engine/sdk/SocialSdk.h"
#include "game/services/ServicesSettings.h"

namespace engine {
class Application;
}

struct SdkClients {
    engine::SdkSettings keys;
    ServicesSettings settings;

    // Reads keys and settings from `settingsFile` and gives `app` a local client for every interface
    // that has none yet; their records go to `saveFolder` (empty: memory only).
    static SdkClients& Install(engine::Application& app, const std::filesystem::path& saveFolder,
                               const std::filesystem::path& settingsFile);
    // The current application's clients; on first use installed without a save folder, with the
    // settings file "Settings/SdkSettings" of the resource folder.
    static SdkClients& Current();

    static engine::RemoteConfigClient& RemoteConfig() { return Client<engine::RemoteConfigClient>(); }
    static engine::EventAnalyticsClient& EventAnalytics() { return Client<engine::EventAnalyticsClient>(); }
    static engine::CrashReporter& Crash() { return Client<engine::CrashReporter>(); }
    static engine::DesignAnalyticsClient& DesignAnalytics() { return Client<engine::DesignAnalyticsClient>(); }
    static engine::AttributionClient& Attribution() { return Client<engine::AttributionClient>(); }
    static engine::RewardedVideoMediation& Mediation() { return Client<engine::RewardedVideoMediation>(); }
    static engine::SocialSdk& Social() { return Client<engine::SocialSdk>(); }
    static engine::InSceneAdsClient& InSceneAds() { return Client<engine::InSceneAdsClient>(); }

private:
    template <class T>
    static T& Client();
    static void InstallMissingClients(engine::Application& app, const SdkClients& clients,
                                      const std::filesystem::path& saveFolder);
    static void AdvanceLocalClients(engine::Application& app, double realDt);

    int advanceHook_ = 0;
};
