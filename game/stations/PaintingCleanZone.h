#pragma once
// A picture on the wall: dirty tilts it, clean straightens it.
#include "engine/core/Math.h"
#include "game/stations/CleanZone.h"

class PaintingCleanZone : public CleanZone {
public:
    engine::Ref<engine::SceneObject> paintingObj;
    float rotateDuration = 0.5f;               // seconds
    engine::Vec3 tiltedRotation{0, 0, 20};     // local Euler angles, degrees
    engine::Vec3 straightRotation{0, 0, 0};

    void SetDirty(bool isDirty) override;

    static void Reflect(engine::Fields<PaintingCleanZone>& f) {
        ReflectCleanZone(f);
        f.Field("paintingObj", &PaintingCleanZone::paintingObj)
            .Field("rotateDuration", &PaintingCleanZone::rotateDuration)
            .Field("tiltedRotation", &PaintingCleanZone::tiltedRotation)
            .Field("straightRotation", &PaintingCleanZone::straightRotation);
    }
};
