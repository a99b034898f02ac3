/*
 * Runs start-up as a chain of callbacks: dependency check, defaults, fetch, activation, A/B read,
 * ready flag. Each step starts from the end of the one before, so a failed check or fetch stops
 * the chain and leaves the ready flag false. Progress is kept in one State per application.
 * WaitForRemoteDataReady watches only the ready flag and turns to the default groups at its
 * deadline, while the chain may still finish later.
 */
#include "game/services/RemoteConfigClient.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/task/Routines.h"
#include "game/framework/ABTestManager.h"
#include "game/services/PlayerFacts.h"
#include "game/services/SdkClients.h"

namespace SDKTool {

// The State is created on first use with its flags false and no listener, so the methods here need
// no set-up call before they read it.
RemoteConfigClient::State& RemoteConfigClient::Current() { return engine::Application::Current().GetOrAddService<State>(); }

void RemoteConfigClient::Initialize() {
    SdkClients::RemoteConfig().CheckDependencies([](engine::DependencyStatus status) {
        if (status != engine::DependencyStatus::Available) {
            engine::Log::Error(std::string("Could not resolve all remote-configuration dependencies: ") +
                               engine::ToString(status));
            // Neither `app` nor isInitComplete is set on this path, so a fetch is refused and the
            // per-frame A/B re-reads stay off.
            return;
        }
        // Has to come before SetRemoteConfigDefaults: the fetch reached from its callback returns
        // with an error while `app` is false.
        Current().app = true;
        SetRemoteConfigDefaults();

            std::string userId = PlayerFacts::DeviceIdentifier();
        SdkClients::EventAnalytics().SetCollectionEnabled(true);
        SdkClients::EventAnalytics().SetUserId(userId);
        SdkClients::Crash().SetUserId(userId);
        SdkClients::Crash().SetCustomKey("UserId", userId);
        // Opens the gate in UpdateRemoteConfigInRuntime. It says nothing about fetched values;
        // isRemoteConfigReady stands for those.
        Current().isInitComplete = true;
    });
}

void RemoteConfigClient::SetRemoteConfigDefaults() {
    SdkClients::RemoteConfig().SetDefaults(CreateDefaultsMap(), [] {
        engine::Log::Info("RemoteConfig defaults set");
        // Fetching from the callback makes sure the defaults are in place before fetched values
        // are activated over them.
        FetchRemoteConfig([] {
            State& state = Current();
            // An id of 0 means no listener. Without the test, a second pass through the chain
            // would overwrite the first id, and that listener could no longer be removed.
            if (state.updateListener == 0)
                state.updateListener =
                    SdkClients::RemoteConfig().AddUpdateListener(&RemoteConfigClient::ActivateValuesOnConfigUpdate);
        });
    });
}

void RemoteConfigClient::FetchRemoteConfig(std::function<void()> onFetchAndActivateSuccessful) {
    if (!Current().app) {
        engine::Log::Error("RemoteConfig must be initialised before fetching");
        return;
    }
    engine::Log::Info("Fetching remote configuration");
    // The bool result is ignored, because the next step asks the client for its fetch status. The
    // lambda is mutable so that `onDone` can be moved out of it.
    SdkClients::RemoteConfig().FetchAsync(0, [onDone = std::move(onFetchAndActivateSuccessful)](bool) mutable {
        engine::Log::Info("RemoteConfig fetch ended");
        ActivateRetrievedRemoteConfigValues(std::move(onDone));
    });
}

void RemoteConfigClient::ActivateRetrievedRemoteConfigValues(std::function<void()> onFetchAndActivateSuccessful) {
    engine::RemoteConfigClient& client = SdkClients::RemoteConfig();
    // Any status but Success ends the chain here: the callback is not run and the ready flag keeps
    // its value.
    if (client.LastFetchStatus() != engine::FetchStatus::Success) return;
    client.Activate();
    engine::Log::Info("RemoteConfig values activated");
    // An empty function is allowed. The callback runs before the A/B read, so on the start-up path
    // the update listener is registered before the ready flag is set.
    if (onFetchAndActivateSuccessful) onFetchAndActivateSuccessful();
    OnRemoteDataReady();
}

void RemoteConfigClient::OnRemoteDataReady() {
    engine::Log::Info("Remote data is ready");
    // The tests are read before the flag is set, so code waiting for the flag does not go on ahead
    // of that read.
    ABTest::ABTestManager::GetABTestRemoteData();
    Current().isRemoteConfigReady = true;
}

engine::RemoteConfigClient::Defaults RemoteConfigClient::CreateDefaultsMap() {
    engine::Log::Info("创建RemoteConfigClient默认值已经完成");
    return ABTest::ABTestManager::CreateDefaultsMap();
}

void RemoteConfigClient::ActivateValuesOnConfigUpdate(const engine::ConfigUpdate& args) {
    if (args.HasError()) {
        engine::Log::Error("Error occurred while listening: " + args.error);
        return;
    }
    std::string keys;
    for (const std::string& key : args.updatedKeys) keys += (keys.empty() ? "" : ", ") + key;
    engine::Log::Info("Updated keys: " + keys);
    // Only activates the new values; reading the A/B tests again is left to
    // UpdateRemoteConfigInRuntime.
    SdkClients::RemoteConfig().Activate();
    engine::Log::Info("Keys from ActivateValuesOnConfigUpdate activated.");
}

void RemoteConfigClient::RemoveConfigUpdateListener() {
    State& state = Current();
    if (state.updateListener == 0) return;
    SdkClients::RemoteConfig().RemoveUpdateListener(state.updateListener);
    // Back to 0, so a second removal does nothing and a later activation can register a listener
    // again.
    state.updateListener = 0;
}

void RemoteConfigClient::UpdateRemoteConfigInRuntime() {
    if (Current().isInitComplete) ABTest::ABTestManager::UpdateRemoteConfigInRuntime();
}

void RemoteConfigClient::OnRemoteConfigInitABValue(const std::string& abName, const std::string& remoteConfigValue,
                                                   const std::string& inGameValue) {
    // The test name serves as both key and value of the first parameter, next to the remote value
    // and the one in use in the game.
    SdkClients::EventAnalytics().LogEvent(
        "OnABTestingInvoke", std::vector<engine::EventParameter>{
                                 {abName, abName}, {"RemoteConfigValue", remoteConfigValue}, {"InGameValue", inGameValue}});
}

// `end` only chooses the first log line. Whether values are activated depends on the client's own
// fetch status.
void RemoteConfigClient::FetchComplete(FetchTaskEnd end) {
    if (end == FetchTaskEnd::Canceled)
        engine::Log::Info("Fetch canceled.");
    else if (end == FetchTaskEnd::Faulted)
        engine::Log::Info("Fetch encountered an error.");
    else
        engine::Log::Info("Fetch completed successfully!");

    engine::RemoteConfigClient& client = SdkClients::RemoteConfig();
    switch (client.LastFetchStatus()) {
        case engine::FetchStatus::Pending: engine::Log::Info("Latest Fetch call still pending."); break;
        case engine::FetchStatus::Failure:
        case engine::FetchStatus::NoFetchYet: engine::Log::Info("Fetch failed for unknown reason"); break;
        case engine::FetchStatus::Success: {
            client.Activate();
            auto seconds = std::chrono::duration_cast<std::chrono::seconds>(client.LastFetchTime().time_since_epoch()).count();
            engine::Log::Info("Remote data loaded and ready (last fetch time " + std::to_string(seconds) + ").");
            break;
        }
    }
}

bool RemoteConfigClient::IsInitComplete() { return Current().isInitComplete; }

bool RemoteConfigClient::isRemoteConfigReady() { return Current().isRemoteConfigReady; }

engine::Task<void> RemoteConfigClient::WaitForRemoteDataReady(double maxRealSeconds) {
    // Measured in real time, so a paused game does not stretch the wait. Called at 12 s with a
    // wait of 5, it gives up at 17 s; a wait of 0 is over at the first test.
    double deadline = engine::Time::RealtimeSinceStartup() + maxRealSeconds;
    co_await engine::WaitUntil([deadline] { return isRemoteConfigReady() || engine::Time::RealtimeSinceStartup() >= deadline; });
    // The wait ends for either reason, so the flag is tested again; values that arrive right at
    // the deadline still count as ready.
    if (!isRemoteConfigReady()) {
        ABTest::ABTestManager::InitializeFromDefaults();
        engine::Log::Warning("Remote configuration not ready after " + std::to_string(maxRealSeconds) +
                             " s; going on with the default A/B groups");
    }
}

engine::Task<void> RemoteConfigClient::WaitForRemoteDataReady() {
    co_await WaitForRemoteDataReady(SdkClients::Current().settings.remoteConfigWaitSeconds);
}

}  // namespace SDKTool
