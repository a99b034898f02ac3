/*
 * Play sets up the audio source and starts RecycleAfter, which waits and then either destroys the
 * object or recycles it. While the component is enabled it listens for a level load, which only
 * sets the flag that RecycleAfter reads.
 */
#include "game/framework/SFX.h"

#include "engine/core/SceneObject.h"
#include "game/framework/LevelLoading.h"
#include "game/framework/Managers.h"

void SFX::Awake() {
    if (!audioSource) audioSource.Reset(TryGetComponent<engine::AudioSource>());
    // A reused object must not replay its previous clip when it is switched on again.
    if (audioSource) audioSource->playOnAwake = false;
}

void SFX::OnEnable() {
    if (LevelLoading* loader = LevelLoading::Instance())
        loaderListener_ = loader->AddLoadingStartListener([this] { DestroyWithLoad(); });
}

void SFX::OnDisable() {
    // Zero means no listener was registered, as when OnEnable found no loader.
    if (loaderListener_ == 0) return;
    if (LevelLoading* loader = LevelLoading::Instance()) loader->RemoveListener(loaderListener_);
    loaderListener_ = 0;
}

void SFX::Play(std::shared_ptr<const engine::AudioClip> clip, float volume, float pitch, float duration) {
    // A reused object starts afresh: an old wait would cut the new sound short, and an old flag
    // would destroy it needlessly.
    delay_.Stop();
    destroyWhenDone_ = false;
    if (audioSource) {
        audioSource->SetClip(std::move(clip));
        audioSource->SetLoop(false);
        audioSource->SetVolume(volume);
        audioSource->SetPitch(pitch);
        audioSource->Play();
    }
    delay_ = engine::StartRoutine(*this, RecycleAfter(duration));
}

engine::Task<void> SFX::RecycleAfter(float seconds) {
    co_await engine::WaitSeconds(seconds);
    // Read after the wait, so a load that began mid-sound still counts.
    if (destroyWhenDone_)
        engine::SceneObject::Destroy(&Owner());
    else
        Recycle();
}

void SFX::Recycle() { Managers::Resource().Destory(Owner()); }

void SFX::DestroyWithLoad() { destroyWhenDone_ = true; }
