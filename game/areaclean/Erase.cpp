/*
 * Draws the trail of targetObject into a mask. Start makes the mask square and binds it to the
 * material; each Update casts a ray straight down from the target and turns the hit's texture
 * coordinate into a pixel for DrawCircle. textureSize keeps its initial 0 when Start finds no
 * mask, and then nothing is painted.
 */
#include "game/areaclean/Erase.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

void Erase::Start() {
    engine::PaintLayer* mask = eraseRenderTexture.Get();
    if (!mask) return;
    textureSize = mask->Width();
    mask->Resize(textureSize, textureSize);
    if (engine::Renderer* renderer = eraseMaterial.Get()) renderer->GetMaterial().SetTexture("_EraseTex", mask->Owner().Name());
}

void Erase::Update() {
    engine::SceneObject* target = targetObject.Get();
    // A hidden brush (a machine put away) paints nothing, or walking past would paint.
    if (!target || !target->ActiveInHierarchy() || textureSize <= 0) return;
    auto hit = engine::PhysicsWorld::Current().Raycast(target->GetTransform().Position(), {0, -1, 0});
    if (!hit || !hit->collider) return;
    if (debugLog) engine::Log::Info(hit->collider->Owner().Name());
    // The texture coordinate belongs to the collider that was hit, so a hit on another object
    // cannot be mapped onto this mask.
    if (&hit->collider->Owner() != &Owner()) return;
    if (debugLog) engine::Log::Info("检测到了向下的射线");
    // With textureSize 512, u = 0.5 gives pixel 256; u = 1 gives 512, just outside, which paint
    // drops.
    DrawCircle(static_cast<int>(std::floor(hit->textureCoord.x * textureSize)),
               static_cast<int>(std::floor(hit->textureCoord.y * textureSize)), brushRadius, 0.5f);
}

void Erase::DrawCircle(int cx, int cy, int r, float alpha) {
    engine::PaintLayer* mask = eraseRenderTexture.Get();
    if (!mask || textureSize <= 0) return;
    const float size = static_cast<float>(textureSize);
    auto paint = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= textureSize || y >= textureSize) return;
        // A zero-radius hard stroke sets exactly the pixel under the point.
        mask->EraseCircle({(static_cast<float>(x) + 0.5f) / size, (static_cast<float>(y) + 0.5f) / size}, 0,
                          engine::BrushFalloff::Hard, alpha);
    };
    for (int i = 0; i <= r; ++i) {
        // Half-height of column i: with r = 10 and i = 6 it is √(16 · 4) = 8, and at i = r it is
        // 0.
        const int reach = static_cast<int>(std::ceil(std::sqrt(static_cast<float>((r + i) * (r - i)))));
        for (int j = 0; j <= reach; ++j) {
            paint(cx + i, cy + j);
            paint(cx - i, cy + j);
            paint(cx + i, cy - j);
            paint(cx - i, cy - j);
        }
    }
}
