/*
 * Shows or hides the dirt through the material's alpha, then lets CleanZone handle the state.
 */
#include "game/stations/TableCleanZone.h"

void TableCleanZone::SetDirty(bool isDirty) {
    if (engine::Renderer* renderer = dirtyMesdRenderer.Get())
        renderer->GetMaterial().SetColor("_BaseColor", engine::Color{1, 1, 1, isDirty ? 1.f : 0.f});
    CleanZone::SetDirty(isDirty);
}
