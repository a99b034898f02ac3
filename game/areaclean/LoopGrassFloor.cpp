/*
 * Keeps one floor's saved participation flag and forwards height and mowing progress to its
 * material and paint layer, tolerating either being unset.
 */
#include "game/areaclean/LoopGrassFloor.h"

#include "game/framework/PlayerPrefs.h"

bool LoopGrassFloor::IsActive() const { return PlayerPrefs::GetInt("LoopGrassFloor_" + AreaName(area), isActive ? 1 : 0) == 1; }

void LoopGrassFloor::SetIsActive(bool active) { PlayerPrefs::SetInt("LoopGrassFloor_" + AreaName(area), active ? 1 : 0); }

// With 0.8 of the paint erased this gives 0.2; a floor without a paint layer counts as fully
// grown.
float LoopGrassFloor::RemainingRatio() const { return paintableTexture ? 1 - paintableTexture->ErasedRatio() : 1; }

void LoopGrassFloor::SetHeight(float alpha) {
    if (!loopGrassRenderer) return;
    engine::Material& m = loopGrassRenderer->GetMaterial();
    // Only the alpha may change, so the current tint is read back first.
    engine::Color c = m.TryGetColor("_BaseColor") ? m.GetColor("_BaseColor") : engine::Color{1, 1, 1, 1};
    c.a = alpha;
    m.SetColor("_BaseColor", c);
}

void LoopGrassFloor::ClearPaint() {
    if (paintableTexture) paintableTexture->Reset();
}
