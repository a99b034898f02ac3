#pragma once
// Haptic presets of the device. Played presets are remembered (the most recent ones) so tests and a
// desktop build can see what a phone would have felt.
#include <cstddef>
#include <deque>
#include <string_view>
#include <vector>

namespace engine {

enum class HapticPreset { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact, SoftImpact };

std::string_view HapticPresetName(HapticPreset preset);

class Haptics {
public:
    explicit Haptics(size_t memory = 64) : memory_(memory) {}
    virtual ~Haptics() = default;

    // A device backend overrides this and calls the base to keep the record.
    virtual void Play(HapticPreset preset);

    // Oldest first.
    std::vector<HapticPreset> Played() const { return {played_.begin(), played_.end()}; }
    void ClearPlayed() { played_.clear(); }

private:
    size_t memory_;
    std::deque<HapticPreset> played_;
};

}  // namespace engine
