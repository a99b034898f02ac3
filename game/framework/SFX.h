#pragma once
// The pooled player of one one-shot sound. After the sound's duration (game time) it gives its object
// back through the resource loader. When a level load starts meanwhile, the object is destroyed at the
// end of the sound instead: it lives under the persistent audio manager, and nothing would ever park
// or remove it otherwise.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/task/Routines.h"
#include "game/framework/Poolable.h"

class SFX : public engine::Component, public IPool {
public:
    engine::Ref<engine::AudioSource> audioSource;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Plays the clip once and recycles the object after `duration` seconds.
    void Play(std::shared_ptr<const engine::AudioClip> clip, float volume, float pitch, float duration);
    void Recycle();
    // The level loader's start-of-loading notice.
    void DestroyWithLoad();

    bool DestroysWhenDone() const { return destroyWhenDone_; }

    static void Reflect(engine::Fields<SFX>& f) { f.Field("audioSource", &SFX::audioSource); }

private:
    engine::Task<void> RecycleAfter(float seconds);

    engine::RoutineHandle delay_;
    int loaderListener_ = 0;
    bool destroyWhenDone_ = false;
};
