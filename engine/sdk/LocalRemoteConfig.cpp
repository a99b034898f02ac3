/*
 * Plays a remote configuration service from a file or from published values. A fetch puts server
 * values into a fetched set, and Activate copies that set into the active one, which lookups
 * prefer to the defaults. Update must be called with the elapsed time for delayed fetches to
 * finish and for the cache to age. Callbacks and update notices are posted to the queue instead of
 * being called directly.
 */
#include "engine/sdk/LocalRemoteConfig.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/FileText.h"
#include "engine/data/Json.h"
#include "engine/log/Log.h"

namespace engine {

LocalRemoteConfig::LocalRemoteConfig(MainThreadQueue& queue, std::filesystem::path remoteFile, const LocalClock* clock)
    : queue_(queue), remoteFile_(std::move(remoteFile)), clock_(clock) {}

void LocalRemoteConfig::CheckDependencies(std::function<void(DependencyStatus)> onDone) {
    // The status is captured now, so a change made before the callback runs does not reach it.
    queue_.Post([onDone = std::move(onDone), status = dependencyStatus_] {
        if (onDone) onDone(status);
    });
}

void LocalRemoteConfig::SetDefaults(Defaults defaults, std::function<void()> onDone) {
    defaults_ = std::move(defaults);
    queue_.Post([onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
}

void LocalRemoteConfig::FetchAsync(int64_t cacheAgeSeconds, std::function<void(bool success)> onDone) {
    // With a cache age of 3600, a success at 100 s serves a call at 500 s, as 400 is below 3600.
    // An age of 0 or less skips the cache, and so does a client with no success yet.
    if (cacheAgeSeconds > 0 && lastSuccessRealTime_ && realNow_ - *lastSuccessRealTime_ < static_cast<double>(cacheAgeSeconds)) {
        // Served from the cache: the last fetch stands and nothing new waits for activation.
        queue_.Post([onDone = std::move(onDone)] {
            if (onDone) onDone(true);
        });
        return;
    }
    PendingFetch fetch{fetchDelay_, std::move(onDone)};
    // Without a delay the fetch completes inside this call, but its callback still goes through
    // the queue.
    if (fetch.remaining <= 0.0) {
        Complete(std::move(fetch));
        return;
    }
    status_ = FetchStatus::Pending;
    pending_.push_back(std::move(fetch));
}

void LocalRemoteConfig::Update(double realDt) {
    realNow_ += realDt;
    // Due fetches leave the pending list before any completes, so Complete sees only those still
    // waiting when it sets the status.
    std::vector<PendingFetch> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        it->remaining -= realDt;
        // The tolerance absorbs rounding: ten steps of 0.1 taken from 1.0 leave about 1.4e-16,
        // which would otherwise cost one more update.
        if (it->remaining <= 1e-9) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& fetch : due) Complete(std::move(fetch));
}

void LocalRemoteConfig::Complete(PendingFetch fetch) {
    std::optional<Defaults> server;
    // The server is read when the delay ends, so values published while the fetch waited are
    // included.
    if (!fetchFails_) server = ReadServer();
    bool success = server.has_value();
    if (success) {
        fetched_ = std::move(*server);
        fetchedPending_ = true;
        // Two clocks are kept: wall time for reporting, and the summed update time for the cache
        // age, which a change of the wall clock cannot disturb.
        lastFetchTime_ = WallNow();
        lastSuccessRealTime_ = realNow_;
    }
    // One finished fetch does not end the pending state while others wait. A failure leaves the
    // earlier fetched values in place.
    status_ = !pending_.empty() ? FetchStatus::Pending : success ? FetchStatus::Success : FetchStatus::Failure;
    queue_.Post([onDone = std::move(fetch.onDone), success] {
        if (onDone) onDone(success);
    });
}

bool LocalRemoteConfig::Activate() {
    if (!fetchedPending_) return false;
    // The active set is replaced whole, so a key the server no longer has falls back to its
    // default. A second call without a new fetch returns false.
    active_ = fetched_;
    fetchedPending_ = false;
    return true;
}

std::optional<ConfigValue> LocalRemoteConfig::TryGetValue(const std::string& key) const {
    if (auto it = active_.find(key); it != active_.end()) return ConfigValue{it->second, ConfigValueSource::Remote};
    if (auto it = defaults_.find(key); it != defaults_.end()) return ConfigValue{it->second, ConfigValueSource::Default};
    return std::nullopt;
}

std::vector<std::string> LocalRemoteConfig::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : defaults_) keys.push_back(key);
    // Only keys without a default are added here, so no key is listed twice.
    for (const auto& [key, value] : active_)
        if (!defaults_.contains(key)) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

int LocalRemoteConfig::AddUpdateListener(UpdateListener listener) {
    int id = nextListenerId_++;
    (*listeners_)[id] = std::move(listener);
    return id;
}

void LocalRemoteConfig::RemoveUpdateListener(int id) { listeners_->erase(id); }

void LocalRemoteConfig::PublishUpdate(const Defaults& changes) {
    // Changes are laid over what the server holds now; if that cannot be read, they start from an
    // empty set.
    Defaults server = ReadServer().value_or(Defaults{});
    for (const auto& [key, value] : changes) server[key] = value;
    remoteValues_ = server;
    // The new values are already stored as the server's, so without listeners they wait for the
    // next fetch that is not served from the cache.
    if (listeners_->empty()) return;
    ConfigUpdate update;
    for (const auto& [key, value] : server) {
        // The comparison is with the last fetched values, not the active ones: a fetched "5"
        // published again as "5" is not reported, while "6" is.
        auto it = fetched_.find(key);
        if (it == fetched_.end() || it->second != value) update.updatedKeys.push_back(key);
    }
    if (update.updatedKeys.empty()) return;
    fetched_ = std::move(server);
    // Listeners can call Activate at once, since the values are in place before the notice is
    // posted.
    fetchedPending_ = true;
    lastFetchTime_ = WallNow();
    Announce(std::move(update));
}

void LocalRemoteConfig::PublishUpdateError(const std::string& error) { Announce(ConfigUpdate{{}, error}); }

void LocalRemoteConfig::Announce(ConfigUpdate update) {
    // Listeners are looked up at delivery, so one removed in between is not called, and a destroyed
    // client delivers nothing.
    queue_.Post([weak = std::weak_ptr<Listeners>(listeners_), update = std::move(update)] {
        auto listeners = weak.lock();
        if (!listeners) return;
        // Walking a copy lets a listener add or remove listeners during its call without breaking
        // the loop.
        auto snapshot = *listeners;
        for (const auto& [id, listener] : snapshot)
            if (listener) listener(update);
    });
}

std::optional<RemoteConfigClient::Defaults> LocalRemoteConfig::ReadServer() const {
    // Once values have been published, they take the place of the file for every later read.
    if (remoteValues_) return remoteValues_;
    // No file counts as an empty server, so the fetch succeeds with no values; an unreadable file
    // makes it fail.
    if (remoteFile_.empty()) return Defaults{};
    std::string why;
    const std::optional<std::string> text = FileText::Read(remoteFile_, why, 4u << 20);
    if (!text) {
        Log::Warning("Remote configuration file " + remoteFile_.string() + " cannot be read: " + why);
        return std::nullopt;
    }
    try {
        auto doc = ParseDocument(*text, "Remote configuration file " + remoteFile_.string());
        if (!doc.is_object()) throw std::runtime_error("the document is not an object");
        Defaults values;
        // Strings are stored without quotes and other values as their JSON text, so 5 becomes "5"
        // and true becomes "true".
        for (const auto& [key, value] : doc.items()) values[key] = value.is_string() ? value.get<std::string>() : value.dump();
        return values;
    } catch (const std::exception& e) {
        Log::Warning("Remote configuration file " + remoteFile_.string() + " cannot be read: " + e.what());
        return std::nullopt;
    }
}

std::chrono::system_clock::time_point LocalRemoteConfig::WallNow() const {
    return clock_ ? clock_->Now() : std::chrono::system_clock::now();
}

}  // namespace engine
