#pragma once
// Plays one clip at a time. The play position advances on game time × pitch in the frame's update
// while playing; a non-looping clip stops at its end, a looping one wraps. Switching the source or
// its object off stops it; switching it on again plays it when `playOnAwake` is set.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEvent.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    bool playOnAwake = true;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    // A different clip stops what is playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float Volume() const { return volume_; }
    // Clamped to [0, 1].
    void SetVolume(float volume);
    float Pitch() const { return pitch_; }
    // Playback speed; clamped to >= 0.
    void SetPitch(float pitch);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool Mute() const { return mute_; }
    // A muted source keeps playing and advancing, unheard.
    void SetMute(bool mute);

    // Starts the clip from the beginning (also when playing or paused). Without a clip, or on a
    // source that is switched off, nothing happens (the latter is logged).
    void Play();
    void Pause();
    void UnPause();
    void Stop();
    // Playing and not paused.
    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return playing_ && paused_; }
    // Seconds into the clip.
    float PlaybackTime() const { return time_; }
    void SetPlaybackTime(float seconds);

private:
    void Send(AudioEventKind kind) const;

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
};

}  // namespace engine
