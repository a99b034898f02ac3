/*
 * Turns presets into their names and keeps the last memory_ played ones, dropping the oldest.
 */
#include "engine/device/Haptics.h"

namespace engine {

std::string_view HapticPresetName(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection: return "Selection";
        case HapticPreset::Success: return "Success";
        case HapticPreset::Warning: return "Warning";
        case HapticPreset::Failure: return "Failure";
        case HapticPreset::LightImpact: return "LightImpact";
        case HapticPreset::MediumImpact: return "MediumImpact";
        case HapticPreset::HeavyImpact: return "HeavyImpact";
        case HapticPreset::RigidImpact: return "RigidImpact";
        case HapticPreset::SoftImpact: return "SoftImpact";
    }
    // Reached by a value outside the enumerators, such as one cast from an integer.
    return "Unknown";
}

void Haptics::Play(HapticPreset preset) {
    // Without this, a capacity of 0 would reach pop_front on an empty deque, which is undefined.
    if (memory_ == 0) return;
    if (played_.size() == memory_) played_.pop_front();
    played_.push_back(preset);
}

}  // namespace engine
