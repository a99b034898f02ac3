/*
 * Adds a model swap and a shake to the base zone's dirt change, skipping both when the state is
 * unchanged.
 */
#include "game/stations/TrashCleanZone.h"

#include "engine/tween/Tween.h"

void TrashCleanZone::SetDirty(bool isDirty) {
    // Compared before the base call, so the result reflects the state the zone had on entry.
    const bool changed = dirty != isDirty;
    CleanZone::SetDirty(isDirty);
    if (!changed) return;
    if (engine::SceneObject* empty = emptyTrashModel.Get()) empty->SetActive(!isDirty);
    if (engine::SceneObject* full = fullTrashModel.Get()) full->SetActive(isDirty);
    engine::SceneObject* shown = isDirty ? fullTrashModel.Get() : emptyTrashModel.Get();
    if (!shown) return;
    engine::Tween::ShakeRotation(shown->GetTransform(), shakeDuration, {0, 0, shakeStrength}, vibrato, 90, true)
        .SetTarget(*shown);
}
