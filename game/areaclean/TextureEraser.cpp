/*
 * Casts a ray down from the target each frame and, when it meets this object's own collider, turns
 * the hit's texture coordinate into a mask pixel and erases a soft circle there. A grid of flags
 * beside the mask records which pixels were touched, and the share is computed from its count.
 * Start takes the size from the mask first, because InitializeEraseTexture sizes both grid and
 * mask from it.
 */
#include "game/areaclean/TextureEraser.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

void TextureEraser::Start() {
    if (engine::PaintLayer* mask = eraseRenderTexture.Get()) UpdateTextureSize(mask->Width());
    InitializeEraseTexture();
}

void TextureEraser::Update() {
    engine::SceneObject* target = targetObject.Get();
    // A hidden brush (a machine put away) paints nothing, or walking past would paint.
    if (!target || !target->ActiveInHierarchy() || textureSize <= 0) return;
    auto hit = engine::PhysicsWorld::Current().Raycast(target->GetTransform().Position(), {0, -1, 0});
    if (!hit || !hit->collider || &hit->collider->Owner() != &Owner()) return;
    // At 512 pixels a coordinate of 0.5 gives pixel 256. A coordinate of 1 gives 512, just off the
    // mask, and DrawCircle skips the pixels that fall outside.
    DrawCircle(static_cast<int>(std::floor(hit->textureCoord.x * textureSize)),
               static_cast<int>(std::floor(hit->textureCoord.y * textureSize)), brushRadius, 0);
}

void TextureEraser::OnApplicationQuit() {
    engine::PaintLayer* mask = eraseRenderTexture.Get();
    if (!mask) return;
    // Width plus height is more than the distance from the middle to a corner (1024 against about
    // 362 for a 512-pixel mask), so one hard stamp covers everything.
    const float r = static_cast<float>(mask->Width() + mask->Height());
    mask->EraseCircle({0.5f, 0.5f}, r, engine::BrushFalloff::Hard, 0);
}

void TextureEraser::UpdateTextureSize(int n) {
    textureSize = n;
    // A 256-pixel mask gives 0.5: a brush of 10 becomes 5, and a blur of 5 becomes 2.5, rounded to
    // 2.
    const float s = static_cast<float>(n) / static_cast<float>(originalTextureSize);
    brushRadius = static_cast<int>(std::nearbyint(s * static_cast<float>(originalBrushRadius)));
    blurRadius = static_cast<int>(std::nearbyint(s * static_cast<float>(originalBlurRadius)));
}

void TextureEraser::InitializeEraseTexture() {
    modifiedPixels_.assign(static_cast<size_t>(std::max(textureSize, 0)) * std::max(textureSize, 0), false);
    totalModifiedPixels_ = 0;
    engine::PaintLayer* mask = eraseRenderTexture.Get();
    if (!mask) return;
    mask->Resize(textureSize, textureSize);
    if (engine::Renderer* renderer = eraseMaterial.Get()) renderer->GetMaterial().SetTexture("_EraseTex", mask->Owner().Name());
}

void TextureEraser::DrawCircle(int cx, int cy, int r, float alpha) {
    engine::PaintLayer* mask = eraseRenderTexture.Get();
    if (!mask || textureSize <= 0) return;
    for (int i = -r; i <= r; ++i)
        for (int j = -r; j <= r; ++j) {
            const int x = cx + i, y = cy + j;
            // Cuts the square down to a disc: r = 1 leaves the centre and its four neighbours.
            if (i * i + j * j > r * r || x < 0 || y < 0 || x >= textureSize || y >= textureSize) continue;
            const size_t index = static_cast<size_t>(y) * textureSize + x;
            // Each pixel counts once, so strokes that overlap don't raise the share again.
            if (!modifiedPixels_[index]) {
                modifiedPixels_[index] = true;
                ++totalModifiedPixels_;
            }
        }
    // The layer's soft brush is this painter's blend: old + f × (alpha × f − old).
    const engine::Vec2 centre{(static_cast<float>(cx) + 0.5f) / static_cast<float>(textureSize),
                              (static_cast<float>(cy) + 0.5f) / static_cast<float>(textureSize)};
    mask->EraseCircle(centre, static_cast<float>(r), engine::BrushFalloff::Soft, alpha);
    if (debugLog) engine::Log::Info("被修改部分占比: " + std::to_string(ModifiedShare()) + "%");
}

float TextureEraser::ModifiedShare() const {
    if (textureSize <= 0) return 0;
    return static_cast<float>(totalModifiedPixels_) / static_cast<float>(textureSize * textureSize) * 100.0f;
}
