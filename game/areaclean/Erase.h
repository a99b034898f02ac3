#pragma once
// A hard painter: sets its mask (a paint layer) to half alpha in a disc under an object moving over
// this object's collider. What the ray hits is logged only with `debugLog` on.
#include "engine/anim/PaintLayer.h"
#include "engine/anim/Renderer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"

class Erase : public engine::Component {
public:
    engine::Ref<engine::Renderer> eraseMaterial;        // its material samples the mask as "_EraseTex"
    engine::Ref<engine::PaintLayer> eraseRenderTexture;  // the mask, square, `textureSize` pixels wide
    int brushRadius = 10;                                // pixels
    engine::Ref<engine::SceneObject> targetObject;
    int textureSize = 0;
    bool debugLog = false;

    void Start() override;
    void Update() override;

    // Every pixel (cx ± i, cy ± j) with 0 ≤ i ≤ r and 0 ≤ j ≤ ⌈√((r + i)(r − i))⌉ inside the mask takes
    // the alpha, unblended.
    void DrawCircle(int cx, int cy, int r, float alpha);

    static void Reflect(engine::Fields<Erase>& f) {
        f.Field("eraseMaterial", &Erase::eraseMaterial)
            .Field("eraseRenderTexture", &Erase::eraseRenderTexture)
            .Field("brushRadius", &Erase::brushRadius)
            .Field("targetObject", &Erase::targetObject)
            .Field("debugLog", &Erase::debugLog);
    }
};
