#pragma once
// A dirt decal on a trash zone's ground, drawn through the paint layer on its object.
#include "engine/core/Component.h"
#include "engine/data/Reflection.h"

class GroundDirty : public engine::Component {
public:
    // Activating shows the dirt in full again.
    void SetActive(bool active);
    // Hides the decal and clears its paint.
    void CleanDirty();

    static void Reflect(engine::Fields<GroundDirty>&) {}
};
