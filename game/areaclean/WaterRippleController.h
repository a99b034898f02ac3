#pragma once
// Ripples under characters below the water line (y < 0) and a water surface whose dirt follows one
// slider value. Each controller owns its own ripples, so disabling one leaves the others' alone.
#include <map>
#include <string>
#include <vector>

#include "engine/anim/Renderer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"

class WaterRippleController : public engine::Component {
public:
    std::string rippleParticleSystemPrefab;
    std::vector<engine::Ref<engine::SceneObject>> characters;
    engine::Ref<engine::SceneObject> waterObject, dirtySurfaceObject;
    float sliderValue = 0;
    float colorRange = 0;
    float smoothFormZ = 6;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    size_t RippleCount() const { return characterRipples_.size(); }

    static void Reflect(engine::Fields<WaterRippleController>& f) {
        f.Field("rippleParticleSystemPrefab", &WaterRippleController::rippleParticleSystemPrefab)
            .Field("characters", &WaterRippleController::characters)
            .Field("waterObject", &WaterRippleController::waterObject)
            .Field("dirtySurfaceObject", &WaterRippleController::dirtySurfaceObject)
            .Field("sliderValue", &WaterRippleController::sliderValue);
    }

private:
    engine::Material* waterMaterial_ = nullptr;
    engine::Material* dirtyMaterial_ = nullptr;
    bool materialsWritten_ = false;
    float writtenSlider_ = 0;
    std::map<const engine::SceneObject*, engine::Ref<engine::SceneObject>> characterRipples_;
};
