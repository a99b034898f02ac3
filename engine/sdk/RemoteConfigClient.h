#pragma once
// The remote-configuration service: in-app defaults, a fetch of the remote values, activation, values
// by key with their source, and a real-time update listener. Every completion arrives through the
// main-thread queue, never during the call that started it.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableUpdateRequired, UnavailableOther };
const char* ToString(DependencyStatus status);

enum class ConfigValueSource { Default, Remote };
enum class FetchStatus { NoFetchYet, Pending, Success, Failure };
const char* ToString(FetchStatus status);

struct ConfigValue {
    std::string text;
    ConfigValueSource source = ConfigValueSource::Default;

    // "true"/"1"/"yes"/"on" (any case) are true; everything else is false.
    bool AsBool() const;
    // 0 when the text is not a whole number.
    int64_t AsInt64() const;
    // 0 when the text is not a number.
    double AsDouble() const;
};

struct ConfigUpdate {
    std::vector<std::string> updatedKeys;
    std::string error;  // empty when the update arrived

    bool HasError() const { return !error.empty(); }
};

class RemoteConfigClient {
public:
    using Defaults = std::map<std::string, std::string>;
    using UpdateListener = std::function<void(const ConfigUpdate&)>;

    virtual ~RemoteConfigClient() = default;

    virtual void CheckDependencies(std::function<void(DependencyStatus)> onDone) = 0;
    virtual void SetDefaults(Defaults defaults, std::function<void()> onDone = {}) = 0;
    // Fetches from the server unless a successful fetch is younger than cacheAgeSeconds (0: always fetch).
    // Fetched values are kept aside until Activate.
    virtual void FetchAsync(int64_t cacheAgeSeconds, std::function<void(bool success)> onDone) = 0;
    virtual FetchStatus LastFetchStatus() const = 0;
    // The wall-clock time of the last successful fetch; the epoch before any.
    virtual std::chrono::system_clock::time_point LastFetchTime() const = 0;
    // Makes the fetched values current. False when nothing new was fetched since the last activation.
    virtual bool Activate() = 0;

    // The active remote value, else the default. Get throws std::out_of_range for a key with neither.
    virtual std::optional<ConfigValue> TryGetValue(const std::string& key) const = 0;
    ConfigValue GetValue(const std::string& key) const;
    std::string GetString(const std::string& key) const { return GetValue(key).text; }
    virtual std::vector<std::string> Keys() const = 0;

    // Returns an id for RemoveUpdateListener; removing an unknown id does nothing.
    virtual int AddUpdateListener(UpdateListener listener) = 0;
    virtual void RemoveUpdateListener(int id) = 0;
};

}  // namespace engine
