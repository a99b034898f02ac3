/*
 * Finds each outside-service client among the application's services and fills gaps with local
 * ones. Install loads the settings, adds the missing clients, sees to a single frame hook and then
 * publishes the new SdkClients; Current does this on first use. The accessors in the header go
 * through Client, which looks the service up at each call, so a client replaced later is picked up
 * at once.
 */
#include "game/services/SdkClients.h"

#include <memory>

#include "engine/core/Application.h"
#include "engine/data/Resources.h"
#include "engine/sdk/LocalAttribution.h"
#include "engine/sdk/LocalCrashReporter.h"
#include "engine/sdk/LocalDesignAnalytics.h"
#include "engine/sdk/LocalEventAnalytics.h"
#include "engine/sdk/LocalInSceneAds.h"
#include "engine/sdk/LocalRemoteConfig.h"
#include "engine/sdk/LocalRewardedVideoMediation.h"
#include "engine/sdk/LocalSocialSdk.h"

namespace {

// The arguments are used only when a client has to be built. One already present is left
// untouched, which is how a client put there beforehand survives Install.
template <class Interface, class Local, class... Args>
void SetIfMissing(engine::Application& app, Args&&... args) {
    if (!app.TryGetService<Interface>()) app.SetService<Interface>(std::make_shared<Local>(std::forward<Args>(args)...));
}

}  // namespace

SdkClients& SdkClients::Install(engine::Application& app, const std::filesystem::path& saveFolder,
                                const std::filesystem::path& settingsFile) {
    auto clients = std::make_shared<SdkClients>();
    // Both loads come before any change to the application, so a settings file that makes them
    // throw leaves the earlier clients and hook as they were.
    clients->keys = engine::SdkSettings::Load(settingsFile);
    clients->settings = ServicesSettings::Load(settingsFile);
    InstallMissingClients(app, *clients, saveFolder);
    // A repeated Install takes over the existing hook. A second hook would advance the local
    // clients twice a frame, making 0.016 s count as 0.032 s.
    if (SdkClients* previous = app.TryGetService<SdkClients>()) {
        clients->advanceHook_ = previous->advanceHook_;
    } else {
        // The hook looks the clients up each frame, so a client replaced later is
        // the one advanced.
        clients->advanceHook_ = app.AddFrameHook(engine::FramePhase::BeginFrame,
                                                 [&app] { AdvanceLocalClients(app, app.GetTime().unscaledDeltaTime); });
    }
    // The reference is taken before the move, which leaves `clients` null; the object itself lives
    // on as the service.
    SdkClients& ref = *clients;
    app.SetService<SdkClients>(std::move(clients));
    return ref;
}

SdkClients& SdkClients::Current() {
    engine::Application& app = engine::Application::Current();
    if (SdkClients* clients = app.TryGetService<SdkClients>()) return *clients;
    return Install(app, {}, engine::Resources::Current().ResourceFile("Settings/SdkSettings"));
}

template <class T>
T& SdkClients::Client() {
    engine::Application& app = engine::Application::Current();
    if (T* client = app.TryGetService<T>()) return *client;
    // Current() is evaluated first and, on first use, already installs every client. The call then
    // matters only when this one interface has lost its service since; its replacement gets no
    // save folder.
    InstallMissingClients(app, Current(), {});
    return app.GetService<T>();
}

// `saveFolder` reaches only the clients built in this call; one that already exists keeps the
// folder it was made with.
void SdkClients::InstallMissingClients(engine::Application& app, const SdkClients& clients,
                                       const std::filesystem::path& saveFolder) {
    engine::MainThreadQueue& queue = app.MainThread();
    SetIfMissing<engine::RemoteConfigClient, engine::LocalRemoteConfig>(app, queue, clients.keys.remoteConfigFile);
    SetIfMissing<engine::EventAnalyticsClient, engine::LocalEventAnalytics>(app, saveFolder);
    SetIfMissing<engine::CrashReporter, engine::LocalCrashReporter>(app, saveFolder);
    SetIfMissing<engine::DesignAnalyticsClient, engine::LocalDesignAnalytics>(app, saveFolder);
    SetIfMissing<engine::AttributionClient, engine::LocalAttribution>(app, saveFolder);
    SetIfMissing<engine::RewardedVideoMediation, engine::LocalRewardedVideoMediation>(app, queue);
    SetIfMissing<engine::SocialSdk, engine::LocalSocialSdk>(app, queue);
    SetIfMissing<engine::InSceneAdsClient, engine::LocalInSceneAds>(app);
}

void SdkClients::AdvanceLocalClients(engine::Application& app, double realDt) {
    // The cast gives null both for a missing service and for a client of another type, so only the
    // local implementation is advanced.
    if (auto* local = dynamic_cast<engine::LocalRemoteConfig*>(app.TryGetService<engine::RemoteConfigClient>()))
        local->Update(realDt);
    if (auto* local = dynamic_cast<engine::LocalRewardedVideoMediation*>(app.TryGetService<engine::RewardedVideoMediation>()))
        local->Update(realDt);
}

// The body of Client stands in this file, while the inline accessors of the header call it from
// others. Each interface therefore needs its instantiation here; a new accessor without one fails
// to link.
template engine::RemoteConfigClient& SdkClients::Client<engine::RemoteConfigClient>();
template engine::EventAnalyticsClient& SdkClients::Client<engine::EventAnalyticsClient>();
template engine::CrashReporter& SdkClients::Client<engine::CrashReporter>();
template engine::DesignAnalyticsClient& SdkClients::Client<engine::DesignAnalyticsClient>();
template engine::AttributionClient& SdkClients::Client<engine::AttributionClient>();
template engine::RewardedVideoMediation& SdkClients::Client<engine::RewardedVideoMediation>();
template engine::SocialSdk& SdkClients::Client<engine::SocialSdk>();
template engine::InSceneAdsClient& SdkClients::Client<engine::InSceneAdsClient>();
