#pragma once
// The player's three settings, kept in the preference store as 1 (on) or 0 (off); a missing key
// reads as on. Writing music or sound tells the listeners the new value.
#include <functional>

#include "engine/ui/UIEvent.h"

class GameSetting {
public:
    static constexpr const char* MusicKey = "Music";
    static constexpr const char* SoundKey = "Sound";
    static constexpr const char* VibrationKey = "Vibrate";

    // Tuning numbers kept with the settings.
    static constexpr float RVShopPriceBonusMultiplier = 1.2f;
    static constexpr float RVRackFillTimeBonusMultiplier = 0.9f;
    static constexpr int VendingMachineRate = 50;

    static bool IsBgmOn();
    static void SetIsBgmOn(bool on);
    static bool IsSoundOn();
    static void SetIsSoundOn(bool on);
    static bool IsVibrating();
    static void SetIsVibrating(bool on);

    // Raised with the new value on every write, also when it did not change.
    static engine::UIEvent<bool>& MusicToggled();
    static engine::UIEvent<bool>& SoundToggled();

private:
    struct State {
        engine::UIEvent<bool> musicToggled;
        engine::UIEvent<bool> soundToggled;
    };
    static State& Current();
};
