#pragma once
// The speakers behind the audio module's device: each source's clip is a WAV file loaded once
// (Sounds/<name>.wav under the resource folder, converted to the device's format) and mixed in
// SDL's audio callback with the volume, pitch, loop, mute and pause the source asks for. A clip
// with no file plays silence and is reported once.
#include <SDL.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine::render {

class SdlAudioDevice : public AudioDevice {
public:
    // Null (and `whyNot` says why) when no audio device opens.
    static std::shared_ptr<SdlAudioDevice> TryOpen(std::filesystem::path resourceRoot, std::string& whyNot);
    ~SdlAudioDevice() override;

    void Submit(const AudioEvent& event) override;

    // The WAV file a clip name maps to: "Sounds/Pop" and "Pop" both name Sounds/Pop.wav.
    static std::filesystem::path ClipFile(const std::filesystem::path& resourceRoot, const std::string& clip);

private:
    struct Samples {
        std::vector<float> frames;  // interleaved stereo at the device's rate
    };
    struct Voice {
        std::shared_ptr<const Samples> samples;
        double position = 0;  // frames into the clip
        float volume = 1, pitch = 1;
        bool loop = false, mute = false, paused = false;
    };

    SdlAudioDevice() = default;
    std::shared_ptr<const Samples> Load(const std::string& clip);
    static void Callback(void* self, Uint8* stream, int bytes);
    void Mix(float* out, int frames);

    std::filesystem::path resourceRoot_;
    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec deviceFormat_{};
    std::map<std::string, std::shared_ptr<const Samples>> clips_;
    std::map<int, Voice> voices_;  // by source id; shared with the callback under the device lock
};

}  // namespace engine::render
