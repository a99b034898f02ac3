/*
 * Reads and writes on/off flags in the preference store. The music and sound events live in a
 * service of the current application, made on first use.
 */
#include "game/ui/GameSetting.h"

#include "engine/core/Application.h"
#include "game/framework/PlayerPrefs.h"

namespace {

// A stored value other than 1 reads as off.
bool ReadFlag(const char* key) { return PlayerPrefs::GetInt(key, 1) == 1; }

}  // namespace

GameSetting::State& GameSetting::Current() { return engine::Application::Current().GetOrAddService<State>(); }

bool GameSetting::IsBgmOn() { return ReadFlag(MusicKey); }

void GameSetting::SetIsBgmOn(bool on) {
    PlayerPrefs::SetInt(MusicKey, on ? 1 : 0);
    // Stored first, so a listener that reads the setting back gets the new value.
    Current().musicToggled.Invoke(on);
}

bool GameSetting::IsSoundOn() { return ReadFlag(SoundKey); }

void GameSetting::SetIsSoundOn(bool on) {
    PlayerPrefs::SetInt(SoundKey, on ? 1 : 0);
    Current().soundToggled.Invoke(on);
}

bool GameSetting::IsVibrating() { return ReadFlag(VibrationKey); }

// Raises no event; interested code has to read the flag.
void GameSetting::SetIsVibrating(bool on) { PlayerPrefs::SetInt(VibrationKey, on ? 1 : 0); }

engine::UIEvent<bool>& GameSetting::MusicToggled() { return Current().musicToggled; }

engine::UIEvent<bool>& GameSetting::SoundToggled() { return Current().soundToggled; }
