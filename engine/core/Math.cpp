/*
 * Holds the longer quaternion routines: building a rotation from a direction, reading angles back,
 * and measuring or blending two rotations. The angle readers normalize first and work from
 * rotation matrix entries, where mRC is row R, column C. Inputs and results are in degrees, with
 * radians used only inside.
 */
#include "engine/core/Math.h"

namespace engine {

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.Normalized();
    if (f.SqrLength() < 1e-12f) return Identity();
    Vec3 r = Vec3::Cross(up, f).Normalized();
    // When up is parallel to forward their cross product vanishes, so +X stands in as the right
    // axis.
    if (r.SqrLength() < 1e-12f) r = Vec3::Right();
    Vec3 u = Vec3::Cross(f, r);
    // Columns r, u, f form the rotation matrix.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quat q;
    // Each branch takes the root for the largest component, so the divisor s stays well above
    // zero. Forward (1,0,0) has trace 1 and gives y = w = 0.707, a 90 degree heading; forward
    // (0,0,-1) has trace -1 and takes the m11 branch, giving y = 1, w = 0.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

Vec3 Quat::EulerAngles() const {
    // Rotation = Ry * Rx * Rz; read the angles back from the matrix.
    Quat q = Normalized();
    float m02 = 2 * (q.x * q.z + q.w * q.y);
    float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    float m12 = 2 * (q.y * q.z - q.w * q.x);
    float m10 = 2 * (q.x * q.y + q.w * q.z);
    float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    // Rounding can push the sine just past 1, where asin would return NaN.
    float sx = std::clamp(-m12, -1.0f, 1.0f);
    float ex = std::asin(sx);
    float ey, ez;
    if (std::fabs(sx) < 0.99999f) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // With x near 90 or -90 the Y and Z turns share one axis, so z is set to 0 and y carries
        // the whole turn.
        float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
        float m20 = 2 * (q.x * q.z - q.w * q.y);
        ey = std::atan2(-m20, m00);
        ez = 0;
    }
    return {math::Repeat360(ex * kRad2Deg), math::Repeat360(ey * kRad2Deg), math::Repeat360(ez * kRad2Deg)};
}

float Quat::EulerYaw() const {
    // The same steps as EulerAngles for its y.
    Quat q = Normalized();
    float m12 = 2 * (q.y * q.z - q.w * q.x);
    float sx = std::clamp(-m12, -1.0f, 1.0f);
    float ey;
    if (std::fabs(sx) < 0.99999f) {
        float m02 = 2 * (q.x * q.z + q.w * q.y);
        float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
        ey = std::atan2(m02, m22);
    } else {
        float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
        float m20 = 2 * (q.x * q.z - q.w * q.y);
        ey = std::atan2(-m20, m00);
    }
    return math::Repeat360(ey * kRad2Deg);
}

float Quat::Angle(Quat a, Quat b) {
    // q and -q are the same rotation, hence the absolute value. Identity against a 90 degree turn
    // gives d = 0.707, acos 45, doubled to 90.
    float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return 2.0f * std::acos(std::min(d, 1.0f)) * kRad2Deg;
}

Quat Quat::Slerp(Quat a, Quat b, float t) {
    t = math::Clamp01(t);
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // Negating one end keeps its rotation but makes the blend take the shorter arc.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Nearly equal rotations make sin(th) almost zero, so a normalized straight blend replaces the
    // division.
    if (d > 0.9995f) {
        return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
            .Normalized();
    }
    float th = std::acos(d);
    float s = std::sin(th);
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

}  // namespace engine
