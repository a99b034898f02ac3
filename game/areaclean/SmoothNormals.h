#pragma once
// Softens a faceted mesh: when its object is created, the mesh filter's shared mesh is replaced by a
// copy whose vertices at exactly the same position share one normal, the mean of theirs.
#include "engine/anim/Mesh.h"
#include "engine/core/Component.h"
#include "engine/data/Reflection.h"

class SmoothNormals : public engine::Component {
public:
    void Awake() override;

    // Vertices grouped by exactly equal position take their group's normalised mean normal (zero when
    // the mean is 1e-5 long or less) and the tangent (normal, 1).
    static void Average(engine::Mesh& mesh);

    static void Reflect(engine::Fields<SmoothNormals>&) {}
};
