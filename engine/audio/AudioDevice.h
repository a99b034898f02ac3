#pragma once
// Where sources send what should be heard. The application's device is a service; without one
// set, a SilentAudioDevice is installed on first use.
#include "engine/audio/AudioEvent.h"

namespace engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void Submit(const AudioEvent& event) = 0;

    static AudioDevice& Current();
};

}  // namespace engine
