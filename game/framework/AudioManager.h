#pragma once
// Music, one-shot sounds and looping sounds by sound kind. New sounds start only while the player's
// sound setting is on; the music source is muted while the music setting is off. One-shots play on
// pooled "SFX" objects under this object; loops play on one track per kind, created on first use.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "game/framework/AudioTrack.h"
#include "game/framework/Sound.h"

class AudioManager : public engine::Component {
public:
    // The music source and its clip name (designer data).
    engine::Ref<engine::AudioSource> bgmPlayer;
    std::string bgmClip;
    // The sound table; the first row of a kind wins.
    std::vector<Sound> sounds;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    // Once per object: mutes the music when the setting is off and indexes the table.
    void Init();
    bool IsInited() const { return isInited; }

    void OnMusicToggled(bool on);
    void PlayBGM();
    void StopBGM();

    void PlaySfx(Sound::SoundType soundType, float volume = 1, float pitch = 1);
    // The first call of a kind fixes its track's loop and volume.
    void PlayTrack(Sound::SoundType soundType, bool loop = true, float volume = 1);
    // Fades the kind's loop out and stops it; works with the sound setting off.
    void StopTrack(Sound::SoundType soundType, float fadeDuration = 0.5f);
    void PauseTrack(Sound::SoundType soundType, float fadeDuration = 0.5f);
    void ResumeTrack(Sound::SoundType soundType, float fadeDuration = 0.5f);
    // Holds back new sounds and pauses the music.
    void Pause(bool pause);

    AudioTrack* TryGetTrack(Sound::SoundType soundType) const;

    static void Reflect(engine::Fields<AudioManager>& f) {
        f.Field("bgmPlayer", &AudioManager::bgmPlayer)
            .Field("bgmClip", &AudioManager::bgmClip)
            .Field("sounds", &AudioManager::sounds);
    }

private:
    struct Entry {
        Sound sound;
        std::shared_ptr<const engine::AudioClip> clip;
    };
    const Entry* Playable(Sound::SoundType soundType) const;
    void ListenToLoader();

    std::map<Sound::SoundType, Entry> soundDict;
    std::map<Sound::SoundType, std::unique_ptr<AudioTrack>> audioTracks;
    bool audioPause = false;
    bool isInited = false;
    int musicListener_ = 0;
    int loaderListener_ = 0;
};
