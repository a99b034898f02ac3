/*
 * Answers each preference call from one in-memory cache: setters store a typed value under its
 * key, getters ask for it as one type and fall back to the caller's default. Nothing here touches
 * a disk.
 */
#include "engine/prefs/MemoryPreferenceStore.h"

#include <stdexcept>

namespace engine {

void MemoryPreferenceStore::SetInt(std::string_view key, std::int32_t value) { cache_.Set(key, value); }

std::int32_t MemoryPreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    // Null covers both an absent key and a value of another type: after SetFloat("a", 1.0f),
    // GetInt("a", 5) gives 5, not 1.
    const auto* value = cache_.TryGetAs<std::int32_t>(key);
    return value ? *value : defaultValue;
}

void MemoryPreferenceStore::SetFloat(std::string_view key, float value) { cache_.Set(key, value); }

float MemoryPreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto* value = cache_.TryGetAs<float>(key);
    return value ? *value : defaultValue;
}

void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
    // The cache gets its own string, since the caller's view may not outlive this call.
    cache_.Set(key, std::string(value));
}

std::string MemoryPreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* value = cache_.TryGetAs<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

// True for a value of any type, so a getter of another type may still return its default.
bool MemoryPreferenceStore::HasKey(std::string_view key) const { return cache_.TryGet(key) != nullptr; }

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
    if (!cache_.Erase(key)) throw std::out_of_range("Preference key '" + std::string(key) + "' is not present");
}

bool MemoryPreferenceStore::DeleteKeyIfPresent(std::string_view key) { return cache_.Erase(key); }

void MemoryPreferenceStore::DeleteAll() { cache_.Clear(); }

}  // namespace engine
