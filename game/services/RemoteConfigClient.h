#pragma once
// Start-up of the remote configuration, the event analytics and the crash reporter. After a passed
// dependency check the defaults are installed, the values are fetched and activated, every A/B test is
// read once and the ready flag is set; start-up waits for that flag a bounded time.
#include <functional>
#include <string>

#include "engine/sdk/RemoteConfigClient.h"
#include "engine/task/Task.h"

namespace SDKTool {

class RemoteConfigClient {
public:
    // How a fetch task ended, for FetchComplete.
    enum class FetchTaskEnd { Canceled, Faulted, Completed };

    // Starts the dependency check and the chain after it; returns at once.
    static void Initialize();
    static void SetRemoteConfigDefaults();
    static void FetchRemoteConfig(std::function<void()> onFetchAndActivateSuccessful);
    static void ActivateRetrievedRemoteConfigValues(std::function<void()> onFetchAndActivateSuccessful);
    static void OnRemoteDataReady();
    static engine::RemoteConfigClient::Defaults CreateDefaultsMap();

    // The real-time update listener; registered after the first successful activation.
    static void ActivateValuesOnConfigUpdate(const engine::ConfigUpdate& args);
    // The game manager removes the listener when it is destroyed.
    static void RemoveConfigUpdateListener();
    // Called every frame by the game manager: the A/B re-reads once the client is up.
    static void UpdateRemoteConfigInRuntime();
    static void OnRemoteConfigInitABValue(const std::string& abName, const std::string& remoteConfigValue,
                                          const std::string& inGameValue);
    static void FetchComplete(FetchTaskEnd end);

    static bool IsInitComplete();
    static bool isRemoteConfigReady();
    // Completes once the ready flag is set or `maxRealSeconds` of real time have passed; after the
    // wait the default groups stand until the values arrive, which are applied whenever they do.
    static engine::Task<void> WaitForRemoteDataReady(double maxRealSeconds);
    // The same with the wait of the settings ("remoteConfigWaitSeconds", 5 s by default).
    static engine::Task<void> WaitForRemoteDataReady();

private:
    struct State {
        bool app = false;  // the client handle is taken once the dependency check has passed
        bool isInitComplete = false;
        bool isRemoteConfigReady = false;
        int updateListener = 0;
    };
    static State& Current();
};

}  // namespace SDKTool
