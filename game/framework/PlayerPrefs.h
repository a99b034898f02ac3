#pragma once
// The game's view of the preference store of the current application. Keys are the game's own
// ("CASH_KEY", "GameLevel", ...). Without a store installed (tests), an in-memory one is created.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class PreferenceStore;
}

class PlayerPrefs {
public:
    static engine::PreferenceStore& Store();

    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static void SetInt(std::string_view key, int32_t value);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    // Tolerates a missing key, as game code expects.
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
    // The store's file (or what stands in for one), for messages naming a stored key.
    static std::string Location();
    // Keeps a stored text the game cannot use under key + "_Unreadable", so the next write of the key
    // loses nothing; returns that key.
    static std::string KeepAside(std::string_view key, std::string_view text);
};
