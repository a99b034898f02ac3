#pragma once
// A table top whose dirt layer shows while the zone is dirty.
#include "engine/anim/Renderer.h"
#include "game/stations/CleanZone.h"

class TableCleanZone : public CleanZone {
public:
    engine::Ref<engine::Renderer> dirtyMesdRenderer;  // its first material draws the dirt

    // The dirt's alpha is set on every call, even without a change.
    void SetDirty(bool isDirty) override;

    static void Reflect(engine::Fields<TableCleanZone>& f) {
        ReflectCleanZone(f);
        f.Field("dirtyMesdRenderer", &TableCleanZone::dirtyMesdRenderer);
    }
};
