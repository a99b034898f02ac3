#pragma once
// A soft painter: erases its mask (a paint layer) under an object moving over this object's collider,
// and keeps the share of mask pixels it has ever touched. The brush and blur radii are given for a
// 512-pixel mask and scale with the mask's width. The share is logged only with `debugLog` on, as it
// would otherwise be written on every painted frame.
#include <vector>

#include "engine/anim/PaintLayer.h"
#include "engine/anim/Renderer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"

class TextureEraser : public engine::Component {
public:
    engine::Ref<engine::Renderer> eraseMaterial;        // its material samples the mask as "_EraseTex"
    engine::Ref<engine::PaintLayer> eraseRenderTexture;  // the mask, square, `textureSize` pixels wide
    int originalBrushRadius = 10;                        // pixels, for a 512-pixel mask
    int originalBlurRadius = 5;
    int brushRadius = 0, blurRadius = 0;  // scaled to the mask
    engine::Ref<engine::SceneObject> targetObject;
    int originalTextureSize = 512;
    int textureSize = 0;
    bool debugLog = false;

    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

    // Radii scaled by n / originalTextureSize, halves rounded to the even neighbour.
    void UpdateTextureSize(int n);
    // The mask in full (white), bound to the material; nothing counted as painted.
    void InitializeEraseTexture();
    // Moves every pixel within r of (cx, cy) toward the brush's alpha by f = 1 − d / r.
    void DrawCircle(int cx, int cy, int r, float alpha);
    int TotalModifiedPixels() const { return totalModifiedPixels_; }
    // Percent of the mask's pixels painted at least once.
    float ModifiedShare() const;

    static void Reflect(engine::Fields<TextureEraser>& f) {
        f.Field("eraseMaterial", &TextureEraser::eraseMaterial)
            .Field("eraseRenderTexture", &TextureEraser::eraseRenderTexture)
            .Field("originalBrushRadius", &TextureEraser::originalBrushRadius)
            .Field("originalBlurRadius", &TextureEraser::originalBlurRadius)
            .Field("targetObject", &TextureEraser::targetObject)
            .Field("originalTextureSize", &TextureEraser::originalTextureSize)
            .Field("debugLog", &TextureEraser::debugLog);
    }

private:
    std::vector<bool> modifiedPixels_;
    int totalModifiedPixels_ = 0;
};
