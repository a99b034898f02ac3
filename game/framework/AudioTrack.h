#pragma once
// The looping player of one sound kind: its own audio source, a fixed clip, loop flag and volume, and
// at most one running volume fade.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

class AudioTrack {
public:
    AudioTrack(engine::AudioSource& source, std::shared_ptr<const engine::AudioClip> clip, bool loop, float volume);

    engine::AudioSource* AudioSource() const { return source_.Get(); }
    float Volume() const { return volume_; }
    bool IsFading() const { return volumeTween_.IsActive(); }

    // From the beginning at the track's volume; a fade still running is stopped first, so it cannot
    // silence or stop the restarted loop.
    void Play();
    // Volume to 0 over `fadeDuration` seconds of game time, then paused (pause) or stopped.
    void FadeOut(float fadeDuration, bool pause);
    // From volume 0 up to the track's volume; a paused source resumes where it was.
    void FadeIn(float fadeDuration);
    void Pause();
    void Resume();
    void Stop();

private:
    void Initialize();
    void KillFade();

    engine::Ref<engine::AudioSource> source_;
    std::shared_ptr<const engine::AudioClip> clip_;
    bool loop_;
    float volume_;
    engine::Tween volumeTween_;
};
