#pragma once
// One change in what a source sounds like, as the device hears of it.
#include <string>

namespace engine {

enum class AudioEventKind {
    Play,     // started from `time`
    Pause,
    UnPause,
    Stop,     // stopped by the game, or switched off with its object
    End,      // a non-looping clip reached its end
    Change,   // volume, pitch or mute changed while playing or paused
};

struct AudioEvent {
    AudioEventKind kind = AudioEventKind::Play;
    int sourceId = 0;
    std::string objectName;
    std::string clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    // Seconds into the clip.
    float time = 0;
};

}  // namespace engine
