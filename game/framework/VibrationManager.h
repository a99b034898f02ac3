#pragma once
// The haptics gate: presets reach the device only while the player's vibration setting is on.
#include "engine/device/Haptics.h"

class VibrationManager {
public:
    void Haptic(engine::HapticPreset preset);
};
