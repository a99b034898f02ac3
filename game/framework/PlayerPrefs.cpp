/*
 * Forwards the game's preference calls to the store installed as a service of the current
 * application. Every call goes through Store, which looks the service up anew, so no reference is
 * held here across a change of application. When none is installed, Store installs an in-memory
 * one that later calls then share.
 */
#include "game/framework/PlayerPrefs.h"

#include <memory>

#include "engine/core/Application.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PreferenceStore.h"

engine::PreferenceStore& PlayerPrefs::Store() {
    auto& app = engine::Application::Current();
    if (auto* store = app.TryGetService<engine::PreferenceStore>()) return *store;
    // Installed as the service, not just returned, so that a value set by one call is found by the
    // next.
    app.SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
    return app.GetService<engine::PreferenceStore>();
}

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t d) { return Store().GetInt(key, d); }
void PlayerPrefs::SetInt(std::string_view key, int32_t v) { Store().SetInt(key, v); }
float PlayerPrefs::GetFloat(std::string_view key, float d) { return Store().GetFloat(key, d); }
void PlayerPrefs::SetFloat(std::string_view key, float v) { Store().SetFloat(key, v); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view d) { return Store().GetString(key, d); }
void PlayerPrefs::SetString(std::string_view key, std::string_view v) { Store().SetString(key, v); }
bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKeyIfPresent(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
void PlayerPrefs::Save() { Store().Save(); }
std::string PlayerPrefs::Location() { return Store().Location(); }

std::string PlayerPrefs::KeepAside(std::string_view key, std::string_view text) {
    std::string aside = std::string(key) + "_Unreadable";
    // There is one such key per original: keeping a second text for "CASH_KEY" replaces the first
    // under "CASH_KEY_Unreadable".
    Store().SetString(aside, text);
    return aside;
}
