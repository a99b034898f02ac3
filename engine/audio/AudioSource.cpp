/*
 * Tracks the play state of one clip and reports changes to the audio device through Send. The
 * paused_ flag counts only while playing_ is set, so a paused source still has playing_ true.
 * Methods update the fields before they call Send, because the event is a snapshot of them.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace engine {

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::Update() {
    if (!IsPlaying() || !clip_) return;
    // At pitch 2 a frame of 0.5 seconds moves the position by 1 second; at pitch 0 it stands
    // still.
    time_ += Time::DeltaTime() * pitch_;
    float length = clip_->Length();
    if (time_ < length) return;
    if (loop_) {
        // The remainder keeps the overshoot: 2.3 in a clip of length 2 goes on at 0.3. A clip of
        // length 0 is handled apart, as fmod by 0 gives NaN.
        time_ = length > 0 ? std::fmod(time_, length) : 0;
        return;
    }
    playing_ = false;
    paused_ = false;
    time_ = 0;
    Send(AudioEventKind::End);
}

void AudioSource::OnDisable() {
    if (playing_) Stop();
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == clip_) return;
    // Stops before the clip is replaced, so the Stop event still names the old one.
    if (playing_) Stop();
    clip_ = std::move(clip);
    time_ = 0;
}

void AudioSource::SetVolume(float volume) {
    // Clamping comes before the comparison, so asking for 1.5 at volume 1 is no change and sends
    // nothing.
    float v = std::clamp(volume, 0.0f, 1.0f);
    if (v == volume_) return;
    volume_ = v;
    if (playing_) Send(AudioEventKind::Change);
}

void AudioSource::SetPitch(float pitch) {
    float p = std::max(0.0f, pitch);
    if (p == pitch_) return;
    pitch_ = p;
    if (playing_) Send(AudioEventKind::Change);
}

void AudioSource::SetMute(bool mute) {
    if (mute == mute_) return;
    mute_ = mute;
    if (playing_) Send(AudioEventKind::Change);
}

void AudioSource::Play() {
    if (!clip_) return;
    if (!Enabled() || !Owner().ActiveInHierarchy() || IsDestroying()) {
        Log::Warning("Can not play a disabled audio source");
        return;
    }
    playing_ = true;
    paused_ = false;
    time_ = 0;
    Send(AudioEventKind::Play);
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    paused_ = true;
    Send(AudioEventKind::Pause);
}

void AudioSource::UnPause() {
    if (!IsPaused()) return;
    paused_ = false;
    Send(AudioEventKind::UnPause);
}

void AudioSource::Stop() {
    // Remembered before the reset, so stopping an idle source rewinds it without sending an event.
    bool wasPlaying = playing_;
    playing_ = false;
    paused_ = false;
    time_ = 0;
    if (wasPlaying) Send(AudioEventKind::Stop);
}

void AudioSource::SetPlaybackTime(float seconds) {
    float length = clip_ ? clip_->Length() : 0;
    // Without a clip the position can only be 0. The device gets no event for a seek.
    time_ = std::clamp(seconds, 0.0f, length);
}

void AudioSource::Send(AudioEventKind kind) const {
    AudioEvent e;
    e.kind = kind;
    e.sourceId = InstanceId();
    e.objectName = Owner().Name();
    e.clip = clip_ ? clip_->Name() : std::string();
    e.volume = volume_;
    e.pitch = pitch_;
    e.loop = loop_;
    e.mute = mute_;
    e.time = time_;
    AudioDevice::Current().Submit(e);
}

}  // namespace engine
