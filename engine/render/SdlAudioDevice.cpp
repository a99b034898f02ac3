/*
 * Plays sounds by mixing voices into SDL's output stream. Submit turns audio events into changes
 * to the voice map, keyed by source id, and SDL calls Mix from its own audio thread to sum those
 * voices. Both sides touch the map, so Submit changes it only under the device lock, which holds
 * the callback off. Clips are decoded once to stereo floats at the device's rate, then shared by
 * the voices that play them.
 */
#include "engine/render/SdlAudioDevice.h"

#include <algorithm>
#include <cstring>

#include "engine/log/Log.h"

namespace engine::render {

std::shared_ptr<SdlAudioDevice> SdlAudioDevice::TryOpen(std::filesystem::path resourceRoot, std::string& whyNot) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        whyNot = std::string("no audio: ") + SDL_GetError();
        return nullptr;
    }
    std::shared_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    device->resourceRoot_ = std::move(resourceRoot);
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioDevice::Callback;
    // SDL keeps this raw pointer, so the object must stay at its address until the device is
    // closed.
    want.userdata = device.get();
    // The last 0 allows no format changes: SDL converts for the hardware itself, and Mix can count
    // on stereo floats.
    device->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &device->deviceFormat_, 0);
    if (device->device_ == 0) {
        whyNot = std::string("no audio device: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Devices open paused, so the callback first runs here, after the fields it reads are set.
    SDL_PauseAudioDevice(device->device_, 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    // Closing waits for a running callback to finish, so the voices are not destroyed under it.
    if (device_) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::filesystem::path SdlAudioDevice::ClipFile(const std::filesystem::path& resourceRoot, const std::string& clip) {
    // "hit" and "Sounds/hit" both lead to Sounds/hit.wav.
    std::string path = clip.rfind("Sounds/", 0) == 0 ? clip : "Sounds/" + clip;
    return resourceRoot / (path + ".wav");
}

// Returns null for a clip that could not be loaded; its voice still exists, but Mix skips it.
std::shared_ptr<const SdlAudioDevice::Samples> SdlAudioDevice::Load(const std::string& clip) {
    if (auto it = clips_.find(clip); it != clips_.end()) return it->second;
    std::shared_ptr<const Samples> result;
    std::filesystem::path file = ClipFile(resourceRoot_, clip);
    SDL_AudioSpec clipFormat{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &clipFormat, &buffer, &length)) {
        Log::Warning("sound '" + clip + "' has no file at " + file.string() + ": it plays silence");
    } else {
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, clipFormat.format, clipFormat.channels, clipFormat.freq, AUDIO_F32SYS, 2, deviceFormat_.freq) < 0) {
            Log::Warning("sound '" + clip + "' cannot be converted: " + SDL_GetError());
        } else {
            // SDL converts in place, so the buffer must have room for the largest stage. Going
            // from 16-bit mono to float stereo alone makes the data four times as long.
            std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
            std::memcpy(work.data(), buffer, length);
            cvt.buf = work.data();
            cvt.len = static_cast<int>(length);
            if (SDL_ConvertAudio(&cvt) == 0) {
                auto samples = std::make_shared<Samples>();
                samples->frames.resize(static_cast<size_t>(cvt.len_cvt) / sizeof(float));
                std::memcpy(samples->frames.data(), work.data(), samples->frames.size() * sizeof(float));
                result = samples;
            }
        }
        SDL_FreeWAV(buffer);
    }
    clips_[clip] = result;  // a missing clip is remembered too, so it is reported once
    return result;
}

void SdlAudioDevice::Submit(const AudioEvent& e) {
    std::shared_ptr<const Samples> samples;
    // Loaded before the lock is taken, so that reading and converting a file does not hold up the
    // audio thread.
    if (e.kind == AudioEventKind::Play) samples = Load(e.clip);
    SDL_LockAudioDevice(device_);
    switch (e.kind) {
        case AudioEventKind::Play: {
            Voice v;
            v.samples = samples;
            // Positions count frames at the device rate: a time of 0.5 at 44100 Hz starts at frame
            // 22050.
            v.position = static_cast<double>(e.time) * deviceFormat_.freq;
            v.volume = e.volume;
            v.pitch = e.pitch;
            v.loop = e.loop;
            v.mute = e.mute;
            // A new Play replaces the source's earlier voice, so one source has at most one.
            voices_[e.sourceId] = v;
            break;
        }
        case AudioEventKind::Pause:
        case AudioEventKind::UnPause:
            // The position is left alone, so the voice resumes where it paused. An unknown source
            // is ignored.
            if (auto it = voices_.find(e.sourceId); it != voices_.end()) it->second.paused = e.kind == AudioEventKind::Pause;
            break;
        case AudioEventKind::Stop:
        case AudioEventKind::End:
            voices_.erase(e.sourceId);
            break;
        case AudioEventKind::Change:
            if (auto it = voices_.find(e.sourceId); it != voices_.end()) {
                it->second.volume = e.volume;
                it->second.pitch = e.pitch;
                it->second.mute = e.mute;
                it->second.loop = e.loop;
            }
            break;
    }
    SDL_UnlockAudioDevice(device_);
}

void SdlAudioDevice::Callback(void* self, Uint8* stream, int bytes) {
    // A frame is two floats, 8 bytes: 8192 bytes make 1024 frames.
    static_cast<SdlAudioDevice*>(self)->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

void SdlAudioDevice::Mix(float* out, int frames) {
    // Voices are added onto the buffer, so it must start at zero; with no voices this is the
    // silence.
    std::fill(out, out + static_cast<size_t>(frames) * 2, 0.0f);
    for (auto it = voices_.begin(); it != voices_.end(); ++it) {
        Voice& v = it->second;
        if (!v.samples || v.paused || v.samples->frames.empty()) continue;
        const auto count = static_cast<double>(v.samples->frames.size() / 2);
        // A muted voice still advances, so it comes back at the right place in the clip.
        const float gain = v.mute ? 0.0f : std::clamp(v.volume, 0.0f, 1.0f);
        // Pitch is the number of frames moved per output frame: 2 plays twice as fast, and a
        // negative value counts as 0.
        const double step = std::max(0.0f, v.pitch);
        for (int i = 0; i < frames; ++i) {
            if (v.position >= count) {
                // A finished voice stays in the map, silent, until an event removes or replaces
                // it.
                if (!v.loop || step <= 0) break;
                // Takes off whole laps and keeps the fraction: position 250.5 in a 100-frame clip
                // becomes 50.5.
                v.position -= count * static_cast<double>(static_cast<long long>(v.position / count));
            }
            // Rounds down without interpolating: position 10.5 reads frame 10, samples 20 and 21.
            auto frame = static_cast<size_t>(v.position);
            out[2 * i] += v.samples->frames[2 * frame] * gain;
            out[2 * i + 1] += v.samples->frames[2 * frame + 1] * gain;
            v.position += step;
        }
    }
    // Clamped only after all voices are summed: two at 0.8 give 1.0, not 1.6.
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace engine::render
