#pragma once
// Three floats that save and load as plain fields, convertible to and from the engine's vector.
#include <string>

#include "engine/core/Math.h"

struct SerializableVector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    SerializableVector3() = default;
    SerializableVector3(float rX, float rY, float rZ) : x(rX), y(rY), z(rZ) {}
    SerializableVector3(engine::Vec3 v) : x(v.x), y(v.y), z(v.z) {}  // NOLINT: converts like the engine's vector
    operator engine::Vec3() const { return {x, y, z}; }

    // "[x, y, z]" with each value in its shortest text.
    std::string ToString() const;
};
