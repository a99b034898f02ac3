/*
 * Keeps the current user id and keys, journals each change, and copies both into every error
 * record.
 */
#include "engine/sdk/LocalCrashReporter.h"

namespace engine {

void LocalCrashReporter::SetUserId(const std::string& userId) {
    userId_ = userId;
    journal_.Append({{"type", "userId"}, {"userId", userId}});
}

void LocalCrashReporter::SetCustomKey(const std::string& key, const std::string& value) {
    customKeys_[key] = value;
    journal_.Append({{"type", "customKey"}, {"key", key}, {"value", value}});
}

void LocalCrashReporter::RecordError(const std::string& message) {
    // The whole key map is copied, so later key changes leave this record as it was.
    journal_.Append({{"type", "error"}, {"message", message}, {"userId", userId_}, {"keys", customKeys_}});
}

const std::string* LocalCrashReporter::TryGetCustomKey(const std::string& key) const {
    auto it = customKeys_.find(key);
    // The pointer refers to the map's own string, so a later SetCustomKey for that key changes
    // what it shows.
    return it == customKeys_.end() ? nullptr : &it->second;
}

}  // namespace engine
