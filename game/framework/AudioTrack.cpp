/*
 * Drives one audio source with a fixed clip and volume, using a tween for fades. Play, FadeOut and
 * FadeIn each cancel the running fade first, so two fades never compete for the volume.
 */
#include "game/framework/AudioTrack.h"

#include "engine/core/SceneObject.h"

AudioTrack::AudioTrack(engine::AudioSource& source, std::shared_ptr<const engine::AudioClip> clip, bool loop,
                       float volume)
    : source_(&source), clip_(std::move(clip)), loop_(loop), volume_(volume) {
    Initialize();
}

void AudioTrack::Initialize() {
    source_->SetClip(clip_);
    source_->SetLoop(loop_);
    source_->SetVolume(volume_);
}

void AudioTrack::Play() {
    KillFade();
    if (!source_) return;
    // A finished fade-out leaves the source at volume 0, so the track's volume has to be restored
    // before playing.
    source_->SetVolume(volume_);
    source_->Play();
}

void AudioTrack::FadeOut(float fadeDuration, bool pause) {
    KillFade();
    if (!source_) return;
    // The callbacks capture this reference rather than the track, and each checks it, so they do
    // nothing once the source is gone.
    engine::Ref<engine::AudioSource> source = source_;
    volumeTween_ = engine::Tween::FloatTo([source] { return source ? source->Volume() : 0.0f; },
                                          [source](float v) {
                                              if (source) source->SetVolume(v);
                                          },
                                          0.0f, fadeDuration)
                       .SetTarget(source_->Owner())
                       .OnComplete([source, pause] {
                           if (!source) return;
                           if (pause)
                               source->Pause();
                           else
                               source->Stop();
                       });
}

void AudioTrack::FadeIn(float fadeDuration) {
    KillFade();
    if (!source_) return;
    // Starts from silence even if an interrupted fade-out had left some volume.
    source_->SetVolume(0);
    if (source_->IsPaused())
        source_->UnPause();
    else
        source_->Play();
    engine::Ref<engine::AudioSource> source = source_;
    volumeTween_ = engine::Tween::FloatTo([source] { return source ? source->Volume() : 0.0f; },
                                          [source](float v) {
                                              if (source) source->SetVolume(v);
                                          },
                                          volume_, fadeDuration)
                       .SetTarget(source_->Owner());
}

void AudioTrack::Pause() {
    if (source_) source_->Pause();
}

// Continues at the source's current volume; after a completed fade-out that is 0, and FadeIn is
// what raises it again.
void AudioTrack::Resume() {
    if (source_) source_->UnPause();
}

void AudioTrack::Stop() {
    if (source_) source_->Stop();
}

void AudioTrack::KillFade() {
    volumeTween_.Kill();
    // Drops the killed tween so the track holds an empty handle until the next fade.
    volumeTween_ = engine::Tween();
}
