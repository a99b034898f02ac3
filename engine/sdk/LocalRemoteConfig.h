#pragma once
// Remote configuration without a server: the "remote" values come from a local JSON file (an object of
// key → value) or are set by a test. Fetch delay (in real seconds, advanced by Update) and failure
// are settable, and a test can publish a real-time update.
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/MainThreadQueue.h"
#include "engine/device/LocalClock.h"
#include "engine/sdk/RemoteConfigClient.h"

namespace engine {

class LocalRemoteConfig final : public RemoteConfigClient {
public:
    // `clock` stamps fetch times; null uses the system clock.
    explicit LocalRemoteConfig(MainThreadQueue& queue, std::filesystem::path remoteFile = {}, const LocalClock* clock = nullptr);

    void CheckDependencies(std::function<void(DependencyStatus)> onDone) override;
    void SetDefaults(Defaults defaults, std::function<void()> onDone = {}) override;
    void FetchAsync(int64_t cacheAgeSeconds, std::function<void(bool success)> onDone) override;
    FetchStatus LastFetchStatus() const override { return status_; }
    std::chrono::system_clock::time_point LastFetchTime() const override { return lastFetchTime_; }
    bool Activate() override;
    std::optional<ConfigValue> TryGetValue(const std::string& key) const override;
    std::vector<std::string> Keys() const override;
    int AddUpdateListener(UpdateListener listener) override;
    void RemoveUpdateListener(int id) override;

    // Advances pending fetches by realDt seconds of real time.
    void Update(double realDt);

    void SetDependencyStatus(DependencyStatus status) { dependencyStatus_ = status; }
    // Replaces the server's values; the file is no longer read.
    void SetRemoteValues(Defaults values) { remoteValues_ = std::move(values); }
    void SetFetchDelay(double realSeconds) { fetchDelay_ = realSeconds; }
    void SetFetchFails(bool fails) { fetchFails_ = fails; }
    // The server publishes changed values: they become the server's values and, while a listener is
    // registered, are fetched at once and announced with the keys that changed (activation stays with
    // the listener).
    void PublishUpdate(const Defaults& changes);
    // The real-time channel reports an error to the listeners.
    void PublishUpdateError(const std::string& error);

    bool HasPendingFetch() const { return !pending_.empty(); }

private:
    struct PendingFetch {
        double remaining = 0.0;
        std::function<void(bool)> onDone;
    };
    using Listeners = std::map<int, UpdateListener>;

    void Complete(PendingFetch fetch);
    std::optional<Defaults> ReadServer() const;
    void Announce(ConfigUpdate update);
    std::chrono::system_clock::time_point WallNow() const;

    MainThreadQueue& queue_;
    std::filesystem::path remoteFile_;
    const LocalClock* clock_;
    DependencyStatus dependencyStatus_ = DependencyStatus::Available;
    std::optional<Defaults> remoteValues_;
    double fetchDelay_ = 0.0;
    bool fetchFails_ = false;

    Defaults defaults_;
    Defaults fetched_;
    Defaults active_;
    bool fetchedPending_ = false;
    FetchStatus status_ = FetchStatus::NoFetchYet;
    std::chrono::system_clock::time_point lastFetchTime_{};
    double realNow_ = 0.0;
    std::optional<double> lastSuccessRealTime_;
    std::vector<PendingFetch> pending_;
    std::shared_ptr<Listeners> listeners_ = std::make_shared<Listeners>();
    int nextListenerId_ = 1;
};

}  // namespace engine
