#pragma once
// A 4 × 4 matrix in column-major order (m[column * 4 + row]), as GL takes it. Points are columns:
// M × p. The camera's frame looks along +Z, so the projections here map +Z depth into clip space.
#include <array>

#include "engine/core/Math.h"

namespace engine::render {

struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& At(int row, int column) { return m[column * 4 + row]; }
    float At(int row, int column) const { return m[column * 4 + row]; }

    static Mat4 Identity() { return {}; }
    static Mat4 Translation(Vec3 t);
    static Mat4 Rotation(Quat q);
    static Mat4 Scale(Vec3 s);
    // Translation × rotation × scale in one go.
    static Mat4 Trs(Vec3 t, Quat q, Vec3 s);
    // World → camera frame (x right, y up, z forward) for a camera at `position` turned by `rotation`.
    static Mat4 View(Vec3 position, Quat rotation);
    // `fovY` in degrees; depth runs from `nearZ` (clip z −1) to `farZ` (+1) along +Z.
    static Mat4 Perspective(float fovY, float aspect, float nearZ, float farZ);
    // `halfHeight` in world units.
    static Mat4 Orthographic(float halfHeight, float aspect, float nearZ, float farZ);

    Mat4 operator*(const Mat4& o) const;
    Vec3 TransformPoint(Vec3 p) const;
    Vec3 TransformDirection(Vec3 d) const;
    // x, y, z divided by w.
    Vec3 Project(Vec3 p) const;
};

}  // namespace engine::render
