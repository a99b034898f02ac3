/*
 * Keeps typed preference values in an ordered map whose transparent comparator finds a string_view
 * key without building a std::string.
 */
#include "engine/prefs/internal/PreferenceCache.h"

namespace engine::internal {

const PreferenceValue* PreferenceCache::TryGet(std::string_view key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

bool PreferenceCache::Set(std::string_view key, PreferenceValue value) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        entries_.emplace(std::string(key), std::move(value));
        return true;
    }
    // Variant equality compares the held type too, so replacing the integer 1 with the float 1.0
    // counts as a change.
    if (it->second == value) return false;
    it->second = std::move(value);
    return true;
}

bool PreferenceCache::Erase(std::string_view key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
}

bool PreferenceCache::Clear() {
    if (entries_.empty()) return false;
    entries_.clear();
    return true;
}

}  // namespace engine::internal
