/*
 * Plays presets through the application's Haptics service, reading the player's setting afresh on
 * each call.
 */
#include "game/framework/VibrationManager.h"

#include "engine/core/Application.h"
#include "game/ui/GameSetting.h"

void VibrationManager::Haptic(engine::HapticPreset preset) {
    if (!GameSetting::IsVibrating()) return;
    engine::Application::Current().GetOrAddService<engine::Haptics>().Play(preset);
}
