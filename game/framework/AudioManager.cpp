/*
 * Plays music, one-shot sounds and per-kind loops from a table that Init indexes by sound kind.
 * Starting a sound goes through Playable, which applies the sound setting and the pause flag
 * before finding the entry. One-shots then go to a pooled object, while loops go to an AudioTrack
 * kept in audioTracks for later stops, pauses and resumes. Music runs on its own source, which
 * follows the music setting and stops when a level starts loading.
 */
#include "game/framework/AudioManager.h"

#include "engine/audio/AudioClipLibrary.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "game/framework/LevelLoading.h"
#include "game/framework/Managers.h"
#include "game/framework/SFX.h"
#include "game/ui/GameSetting.h"

namespace {

// The clip lengths the game ships, by clip name ("Sounds/Clips").
struct AudioClipCatalog {
    std::map<std::string, float> clips;
    static void Reflect(engine::Fields<AudioClipCatalog>& f) { f.Field("clips", &AudioClipCatalog::clips); }
};

// Looks in the clip library first, then in the shipped catalog, registering a catalog hit in the
// library under its name and length. An empty name gives null silently; an unknown one gives null
// with a warning.
std::shared_ptr<const engine::AudioClip> ResolveClip(const std::string& name) {
    if (name.empty()) return nullptr;
    auto& library = engine::AudioClipLibrary::Current();
    if (auto clip = library.TryGet(name)) return clip;
    if (auto catalog = engine::Resources::Current().TryLoad<AudioClipCatalog>("Sounds/Clips")) {
        auto it = catalog->clips.find(name);
        if (it != catalog->clips.end()) return library.Register(name, it->second);
    }
    engine::Log::Warning("Audio clip " + name + " not found: " + engine::Resources::Current().ResourceFile("Sounds/Clips").string() +
                         ": key 'clips' has no entry '" + name + "'");
    return nullptr;
}

}  // namespace

void AudioManager::Awake() {
    if (bgmPlayer) {
        bgmPlayer->playOnAwake = false;
        bgmPlayer->SetLoop(true);
        // An unresolved name leaves the clip already set on the source in place.
        if (auto clip = ResolveClip(bgmClip)) bgmPlayer->SetClip(clip);
    }
    Init();
}

void AudioManager::OnEnable() {
    // The returned handle is kept because OnDisable needs it to remove this listener, whose
    // callback captures this object.
    musicListener_ = GameSetting::MusicToggled().AddListener([this](bool on) { OnMusicToggled(on); });
    ListenToLoader();
}

void AudioManager::Update() {
    // The loader may arrive after the audio manager (it is created on first use).
    if (loaderListener_ == 0) ListenToLoader();
}

void AudioManager::OnDisable() {
    GameSetting::MusicToggled().RemoveListener(musicListener_);
    musicListener_ = 0;
    // The loader may already be gone at this point, in which case there is nothing to unregister
    // from.
    if (loaderListener_ != 0)
        if (LevelLoading* loader = LevelLoading::Instance()) loader->RemoveListener(loaderListener_);
    // Zero means not registered, so Update tries again once the object is enabled and a loader
    // exists.
    loaderListener_ = 0;
}

void AudioManager::ListenToLoader() {
    if (LevelLoading* loader = LevelLoading::Instance())
        loaderListener_ = loader->AddLoadingStartListener([this] { StopBGM(); });
}

void AudioManager::Init() {
    if (isInited) return;
    isInited = true;
    // Applies the setting as it stands now; later changes arrive through OnMusicToggled.
    if (bgmPlayer && !GameSetting::IsBgmOn()) bgmPlayer->SetMute(true);
    for (const Sound& sound : sounds) {
        if (soundDict.count(sound.soundType)) {
            engine::Log::Warning(std::string("Duplicate sound type found: ") + Sound::TypeName(sound.soundType));
            continue;
        }
        // The entry is stored even when its clip is null, so the kind still counts as known and
        // Playable returns it without a warning.
        soundDict[sound.soundType] = Entry{sound, ResolveClip(sound.clip)};
    }
}

void AudioManager::OnMusicToggled(bool on) {
    if (bgmPlayer) bgmPlayer->SetMute(!on);
}

void AudioManager::PlayBGM() {
    if (bgmPlayer) bgmPlayer->Play();
}

void AudioManager::StopBGM() {
    if (bgmPlayer) bgmPlayer->Stop();
}

// Returns null when sound is off, playback is paused or the kind has no row; only the last case
// logs a warning. The pointer refers into soundDict and stays owned by it.
const AudioManager::Entry* AudioManager::Playable(Sound::SoundType soundType) const {
    if (!GameSetting::IsSoundOn() || audioPause) return nullptr;
    auto it = soundDict.find(soundType);
    if (it == soundDict.end()) {
        engine::Log::Warning(std::string("Sound type ") + Sound::TypeName(soundType) + " not found");
        return nullptr;
    }
    return &it->second;
}

void AudioManager::PlaySfx(Sound::SoundType soundType, float volume, float pitch) {
    const Entry* entry = Playable(soundType);
    if (!entry) return;
    engine::SceneObject& object = Managers::Resource().Create("SFX", &Owner(), false);
    if (SFX* sfx = object.TryGetComponent<SFX>()) sfx->Play(entry->clip, volume, pitch, entry->sound.duration);
}

void AudioManager::PlayTrack(Sound::SoundType soundType, bool loop, float volume) {
    const Entry* entry = Playable(soundType);
    if (!entry) return;
    // A first request inserts an empty slot, which the block below fills. Later calls reuse the
    // track and ignore their loop and volume arguments.
    auto& track = audioTracks[soundType];
    if (!track) {
        engine::SceneObject& child = engine::SceneObject::Create(Sound::TypeName(soundType), &Owner());
        auto& source = child.AddComponent<engine::AudioSource>();
        source.playOnAwake = false;
        track = std::make_unique<AudioTrack>(source, entry->clip, loop, volume);
    }
    track->Play();
}

void AudioManager::StopTrack(Sound::SoundType soundType, float fadeDuration) {
    if (AudioTrack* track = TryGetTrack(soundType)) track->FadeOut(fadeDuration, false);
}

void AudioManager::PauseTrack(Sound::SoundType soundType, float fadeDuration) {
    if (AudioTrack* track = TryGetTrack(soundType)) track->FadeOut(fadeDuration, true);
}

void AudioManager::ResumeTrack(Sound::SoundType soundType, float fadeDuration) {
    // Checked here because resuming does not go through Playable.
    if (!GameSetting::IsSoundOn() || audioPause) return;
    if (AudioTrack* track = TryGetTrack(soundType)) track->FadeIn(fadeDuration);
}

// Loops that are already playing carry on; the flag only blocks PlaySfx, PlayTrack and
// ResumeTrack.
void AudioManager::Pause(bool pause) {
    audioPause = pause;
    if (!bgmPlayer) return;
    if (pause)
        bgmPlayer->Pause();
    else
        bgmPlayer->UnPause();
}

AudioTrack* AudioManager::TryGetTrack(Sound::SoundType soundType) const {
    auto it = audioTracks.find(soundType);
    return it == audioTracks.end() ? nullptr : it->second.get();
}
