/*
 * Does two separate jobs each frame: it keeps a ripple effect with each listed character below
 * height 0, and it carries the slider's value into the water and dirt materials. Ripples live in a
 * map keyed by character, from entering the water until their effect has died out, and OnDisable
 * destroys those that remain. The materials are looked up once, in Start.
 */
#include "game/areaclean/WaterRippleController.h"

#include <algorithm>

#include "engine/anim/ParticleSystem.h"
#include "engine/data/Resources.h"

void WaterRippleController::Start() {
    if (waterObject)
        if (auto* r = waterObject->TryGetComponent<engine::Renderer>()) waterMaterial_ = &r->GetMaterial();
    if (dirtySurfaceObject)
        if (auto* r = dirtySurfaceObject->TryGetComponent<engine::Renderer>()) dirtyMaterial_ = &r->GetMaterial();
}

void WaterRippleController::Update() {
    for (auto& ref : characters) {
        engine::SceneObject* c = ref.Get();
        if (!c) continue;
        const engine::Vec3 p = c->GetTransform().Position();
        const bool inWater = p.y < 0;
        auto it = characterRipples_.find(c);
        // An entry whose ripple was destroyed elsewhere fails this test, and the next branch
        // replaces it.
        if (inWater && it != characterRipples_.end() && it->second) {
            it->second->GetTransform().SetPosition(p);
        } else if (inWater) {
            if (engine::SceneObject* ripple = engine::Resources::Current().TryInstantiate(rippleParticleSystemPrefab)) {
                ripple->GetTransform().SetPosition(p);
                characterRipples_[c] = engine::Ref<engine::SceneObject>(ripple);
            }
        } else if (it != characterRipples_.end()) {
            engine::SceneObject* ripple = it->second.Get();
            auto* ps = ripple ? ripple->TryGetComponent<engine::ParticleSystem>() : nullptr;
            if (ps && ps->IsPlaying()) ps->Stop();
            // The entry stays while particles are still alive, so removal may come frames after
            // the character leaves. A ripple without a particle system goes at once.
            if (!ps || !ps->IsAlive()) {
                if (ripple) engine::SceneObject::Destroy(ripple);
                characterRipples_.erase(it);
            }
        }
    }
    colorRange = sliderValue;
    // The materials already hold what the slider gives when it has not moved since the last write.
    if (materialsWritten_ && sliderValue == writtenSlider_) return;
    materialsWritten_ = true;
    writtenSlider_ = sliderValue;
    // Only the values derived from t are clamped; colorRange takes the slider as it is. A slider
    // of 0.5 gives smoothFormZ 5.75 and a tint alpha of 0.375.
    const float t = std::clamp(sliderValue, 0.0f, 1.0f);
    smoothFormZ = 6 - 0.5f * t;
    if (waterMaterial_) {
        waterMaterial_->SetFloat("_ColorRange", colorRange);
        // Read first so that x, y and w survive the write.
        engine::Vec4 smooth = waterMaterial_->TryGetVector("_SmoothForm") ? waterMaterial_->GetVector("_SmoothForm") : engine::Vec4{};
        smooth.z = smoothFormZ;
        waterMaterial_->SetVector("_SmoothForm", smooth);
    }
    if (dirtyMaterial_) {
        engine::Color tint = dirtyMaterial_->TryGetColor("_TintColor") ? dirtyMaterial_->GetColor("_TintColor") : engine::Color{1, 1, 1, 1};
        tint.a = 0.75f * t;
        dirtyMaterial_->SetColor("_TintColor", tint);
    }
}

void WaterRippleController::OnDisable() {
    for (auto& [character, ripple] : characterRipples_)
        if (ripple) engine::SceneObject::Destroy(ripple.Get());
    characterRipples_.clear();
}
