/*
 * Sends icons from one object to another and destroys its own object when the emitter reports the
 * last landing. Create binds everything, the caller then calls Play, and the listener added in
 * OnEnable leads to RecycleParticle.
 */
#include "game/framework/UIObjectBurst.h"

#include "game/framework/Managers.h"

UIObjectBurst& UIObjectBurst::Create(engine::SceneObject& source, engine::SceneObject& target,
                                     engine::SceneObject& canvasParent, const std::string& sprite) {
    engine::SceneObject& object = Managers::Resource().Create("UIParticles/UIItemExplore", &canvasParent);
    UIObjectBurst* burst = object.TryGetComponent<UIObjectBurst>();
    if (!burst) burst = &object.AddComponent<UIObjectBurst>();
    // A component added just above has no emitter yet, so an OnEnable it has already had returned
    // without listening.
    if (!burst->particleImage) {
        engine::UIParticleBurst* emitter = object.TryGetComponentInChildren<engine::UIParticleBurst>(true);
        if (!emitter) emitter = &object.AddComponent<engine::UIParticleBurst>();
        burst->particleImage.Reset(emitter);
        // Listening starts with the emitter found only now.
        if (burst->IsActiveAndEnabled()) burst->OnEnable();
    }
    burst->source_.Reset(&source);
    burst->target_.Reset(&target);
    burst->particleImage->sprite = sprite;
    return *burst;
}

void UIObjectBurst::Play() {
    if (engine::UIParticleBurst* emitter = particleImage.Get()) emitter->Play(particleCount, source_, target_);
}

void UIObjectBurst::RecycleParticle() { engine::SceneObject::Destroy(&Owner()); }

void UIObjectBurst::OnEnable() {
    engine::UIParticleBurst* emitter = particleImage.Get();
    // The listenedTo_ check keeps a repeated OnEnable from adding a second listener, which matters
    // because Create may call it directly.
    if (!emitter || listenedTo_) return;
    listenedTo_.Reset(emitter);
    listener_ = emitter->OnLastParticleLanded().AddListener([this] { RecycleParticle(); });
}

void UIObjectBurst::OnDisable() {
    // Uses listenedTo_ rather than particleImage, since that public field may have been changed
    // after the listener was added.
    if (engine::UIParticleBurst* emitter = listenedTo_.Get()) emitter->OnLastParticleLanded().RemoveListener(listener_);
    listenedTo_.Reset();
    listener_ = 0;
}

void UIObjectBurst::Reflect(engine::Fields<UIObjectBurst>& f) {
    f.Field("particleImage", &UIObjectBurst::particleImage).Field("particleCount", &UIObjectBurst::particleCount);
}
