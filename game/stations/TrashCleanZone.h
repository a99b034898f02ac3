#pragma once
// A bin whose model switches between empty and full with the zone's dirt, with a shake.
#include "game/stations/CleanZone.h"

class TrashCleanZone : public CleanZone {
public:
    engine::Ref<engine::SceneObject> emptyTrashModel;
    engine::Ref<engine::SceneObject> fullTrashModel;
    float shakeDuration = 0.3f;  // seconds
    float shakeStrength = 2;     // degrees about z
    int vibrato = 10;

    void SetDirty(bool isDirty) override;

    static void Reflect(engine::Fields<TrashCleanZone>& f) {
        ReflectCleanZone(f);
        f.Field("emptyTrashModel", &TrashCleanZone::emptyTrashModel)
            .Field("fullTrashModel", &TrashCleanZone::fullTrashModel)
            .Field("shakeDuration", &TrashCleanZone::shakeDuration)
            .Field("shakeStrength", &TrashCleanZone::shakeStrength)
            .Field("vibrato", &TrashCleanZone::vibrato);
    }
};
