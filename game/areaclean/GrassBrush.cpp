/*
 * Erases a disc from the paint of each active floor the brush stands on, but only while
 * InLoopGrassManager has grassNeedCut set.
 */
#include "game/areaclean/GrassBrush.h"

#include "engine/core/SceneObject.h"
#include "game/areaclean/InLoopGrassManager.h"
#include "game/areaclean/LoopGrassFloor.h"

void GrassBrush::Update() {
    InLoopGrassManager* manager = InLoopGrassManager::Instance();
    if (!manager || !manager->grassNeedCut) return;
    const engine::Transform& t = Owner().GetTransform();
    const engine::Vec3 at = t.Position();
    // Radius 1 on an object scaled to 1.5 in x erases 1.5 world units.
    const float r = radius * t.LossyScale().x;
    for (const auto& floor : manager->ActiveFloors()) {
        engine::PaintLayer* paint = floor ? floor->paintableTexture.Get() : nullptr;
        if (!paint) continue;
        const engine::Vec2 uv = paint->WorldToUv(at);
        // The brush's centre decides whether a floor is touched, not its rim.
        if (uv.x < 0 || uv.x > 1 || uv.y < 0 || uv.y > 1) continue;
        paint->EraseCircleAt(at, r);
    }
}
