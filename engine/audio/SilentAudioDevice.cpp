/*
 * Appends each event to a log and folds it into the latest state per source. Play adds a voice,
 * Stop and End remove it, and Audible filters what remains.
 */
#include "engine/audio/SilentAudioDevice.h"

namespace engine {

void SilentAudioDevice::Submit(const AudioEvent& event) {
    events_.push_back(event);
    switch (event.kind) {
        case AudioEventKind::Play: voices_[event.sourceId] = {event, false}; break;
        case AudioEventKind::Pause:
        case AudioEventKind::UnPause:
        case AudioEventKind::Change:
            // For a source without a voice these events are logged but create none.
            if (auto it = voices_.find(event.sourceId); it != voices_.end()) {
                // A Change keeps the earlier paused flag, so a new volume on a paused source does
                // not make it audible.
                bool paused = event.kind == AudioEventKind::Pause ||
                              (event.kind == AudioEventKind::Change && it->second.second);
                it->second = {event, paused};
            }
            break;
        case AudioEventKind::Stop:
        case AudioEventKind::End: voices_.erase(event.sourceId); break;
    }
}

std::vector<AudioEvent> SilentAudioDevice::Audible() const {
    std::vector<AudioEvent> out;
    for (auto& [id, voice] : voices_)
        if (!voice.second && !voice.first.mute && voice.first.volume > 0) out.push_back(voice.first);
    return out;
}

}  // namespace engine
