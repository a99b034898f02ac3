#pragma once
// The brush of a mowing machine: every frame it erases the grass paint of the active floors under it.
#include "engine/core/Component.h"
#include "engine/data/Reflection.h"

class GrassBrush : public engine::Component {
public:
    float radius = 1;  // world units, times the object's x scale

    void Update() override;

    static void Reflect(engine::Fields<GrassBrush>& f) { f.Field("radius", &GrassBrush::radius); }
};
