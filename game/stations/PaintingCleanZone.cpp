/*
 * Starts a rotation only when the dirty flag changes. The old value is compared before the base
 * call, which runs in either case.
 */
#include "game/stations/PaintingCleanZone.h"

#include "engine/tween/Tween.h"

void PaintingCleanZone::SetDirty(bool isDirty) {
    const bool changed = dirty != isDirty;
    CleanZone::SetDirty(isDirty);
    engine::SceneObject* painting = paintingObj.Get();
    if (!changed || !painting) return;
    engine::Tween::LocalRotate(painting->GetTransform(), isDirty ? tiltedRotation : straightRotation, rotateDuration)
        .SetEase(engine::Ease::OutBack)
        .SetTarget(*painting);
}
