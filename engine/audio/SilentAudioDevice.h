#pragma once
// A device that plays nothing and records everything it is told, for tests and headless runs.
#include <map>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class SilentAudioDevice : public AudioDevice {
public:
    void Submit(const AudioEvent& event) override;

    const std::vector<AudioEvent>& Events() const { return events_; }
    void ClearEvents() { events_.clear(); }
    // The sources that would be heard now (playing, not muted, volume above 0), with their latest
    // state, in source order.
    std::vector<AudioEvent> Audible() const;

private:
    std::vector<AudioEvent> events_;
    // Playing or paused sources by id, with their latest state and whether they are paused.
    std::map<int, std::pair<AudioEvent, bool>> voices_;
};

}  // namespace engine
