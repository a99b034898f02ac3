/*
 * Builds the transform and projection matrices and applies them to points and directions. Each
 * builder starts from the identity and writes only the entries that differ. In a product the right
 * factor acts first.
 */
#include "engine/render/Mat4.h"

#include <cmath>

namespace engine::render {

Mat4 Mat4::Translation(Vec3 t) {
    Mat4 r;
    r.At(0, 3) = t.x;
    r.At(1, 3) = t.y;
    r.At(2, 3) = t.z;
    return r;
}

Mat4 Mat4::Rotation(Quat q) {
    Mat4 r;
    // The rotated axes are the columns of the matrix.
    Vec3 x = q * Vec3::Right(), y = q * Vec3::Up(), z = q * Vec3::Forward();
    r.At(0, 0) = x.x, r.At(1, 0) = x.y, r.At(2, 0) = x.z;
    r.At(0, 1) = y.x, r.At(1, 1) = y.y, r.At(2, 1) = y.z;
    r.At(0, 2) = z.x, r.At(1, 2) = z.y, r.At(2, 2) = z.z;
    return r;
}

Mat4 Mat4::Scale(Vec3 s) {
    Mat4 r;
    r.At(0, 0) = s.x;
    r.At(1, 1) = s.y;
    r.At(2, 2) = s.z;
    return r;
}

// Scaling the rotation's columns equals rotation × scale, which saves two full products.
Mat4 Mat4::Trs(Vec3 t, Quat q, Vec3 s) {
    Mat4 r = Rotation(q);
    for (int row = 0; row < 3; ++row) {
        r.At(row, 0) *= s.x;
        r.At(row, 1) *= s.y;
        r.At(row, 2) *= s.z;
    }
    r.At(0, 3) = t.x;
    r.At(1, 3) = t.y;
    r.At(2, 3) = t.z;
    return r;
}

// The inverse of the camera's placement: an unturned camera at z = -10 sees the world origin at z
// = +10.
Mat4 Mat4::View(Vec3 position, Quat rotation) {
    Mat4 r = Rotation(rotation.Inverse());
    Vec3 t = rotation.Inverse() * -position;
    r.At(0, 3) = t.x;
    r.At(1, 3) = t.y;
    r.At(2, 3) = t.z;
    return r;
}

// Row 3 copies z into w, so Project divides by depth. With near 1 and far 3 the z entries are 2
// and -3: z = 1 gives -1, z = 3 gives 3 / 3 = 1. The planes must differ.
Mat4 Mat4::Perspective(float fovY, float aspect, float nearZ, float farZ) {
    Mat4 r;
    float f = 1.0f / std::tan(fovY * 0.5f * kDeg2Rad);
    r.At(0, 0) = f / aspect;
    r.At(1, 1) = f;
    r.At(2, 2) = (farZ + nearZ) / (farZ - nearZ);
    r.At(2, 3) = -2.0f * farZ * nearZ / (farZ - nearZ);
    r.At(3, 2) = 1;
    r.At(3, 3) = 0;
    return r;
}

// w stays 1, so size does not change with depth.
Mat4 Mat4::Orthographic(float halfHeight, float aspect, float nearZ, float farZ) {
    Mat4 r;
    r.At(0, 0) = 1.0f / (halfHeight * aspect);
    r.At(1, 1) = 1.0f / halfHeight;
    r.At(2, 2) = 2.0f / (farZ - nearZ);
    r.At(2, 3) = -(farZ + nearZ) / (farZ - nearZ);
    return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += At(row, k) * o.At(k, col);
            r.At(row, col) = s;
        }
    return r;
}

// Ignores the bottom row; points going through a perspective matrix need Project.
Vec3 Mat4::TransformPoint(Vec3 p) const {
    return {At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3),
            At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3),
            At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3)};
}

Vec3 Mat4::TransformDirection(Vec3 d) const {
    return {At(0, 0) * d.x + At(0, 1) * d.y + At(0, 2) * d.z, At(1, 0) * d.x + At(1, 1) * d.y + At(1, 2) * d.z,
            At(2, 0) * d.x + At(2, 1) * d.y + At(2, 2) * d.z};
}

Vec3 Mat4::Project(Vec3 p) const {
    Vec3 v = TransformPoint(p);
    float w = At(3, 0) * p.x + At(3, 1) * p.y + At(3, 2) * p.z + At(3, 3);
    // Keeps a point in the camera's plane, where w is 0, from dividing by zero.
    if (std::fabs(w) < 1e-12f) w = 1e-12f;
    return v / w;
}

}  // namespace engine::render
