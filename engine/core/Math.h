/*
 * Supplies the small value types and angle helpers used for positions, rotations and colours.
 * Operations return new values, apart from Vec3's compound assignments, which change the vector in
 * place. Rotations are built from an axis and angle, combined by multiplication and applied to
 * vectors by the same operator. Degrees are used at the interface and radians only for the
 * trigonometry.
 */
#pragma once
// Vectors, quaternions and colours. Y is up; headings are rotations about +Y in degrees, and a heading
// of 90 turns +Z (forward) onto +X. Euler angles are degrees applied Z, then X, then Y.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    // Exact comparison of the components, with no tolerance for rounding.
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    constexpr float SqrLength() const { return x * x + y * y; }
    Vec2 Normalized() const {
        float l = Length();
        // Vectors of length 1e-6 or less become zero instead of being divided by almost nothing,
        // so the result is not guaranteed to have unit length.
        return l > 1e-6f ? Vec2{x / l, y / l} : Vec2{};
    }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vec3&) const = default;

    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    Vec3 Normalized() const {
        float l = Length();
        // As in Vec2, a tiny vector becomes zero; LookRotation relies on this to detect unusable
        // directions.
        return l > 1e-6f ? Vec3{x / l, y / l, z / l} : Vec3{};
    }

    static constexpr Vec3 Zero() { return {0, 0, 0}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 Up() { return {0, 1, 0}; }
    static constexpr Vec3 Forward() { return {0, 0, 1}; }
    static constexpr Vec3 Right() { return {1, 0, 0}; }
    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the arguments sets the sign: Cross(Up, Forward) is Right, and swapping them
    // gives -Right.
    static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    // t is not clamped, so values outside 0 to 1 extrapolate beyond the ends.
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    // Moves from `from` towards `to` by at most `maxDelta`, landing exactly on `to`.
    static Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDelta) {
        Vec3 d = to - from;
        float len = d.Length();
        // Returning to itself avoids overshoot and rounding drift, and the second test keeps the
        // division below away from zero length. From the origin to (10,0,0) with maxDelta 3 the
        // result is (3,0,0).
        if (len <= maxDelta || len < 1e-9f) return to;
        return from + d / len * maxDelta;
    }
};

inline constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

// A rotation, expected to have unit length; the default value is the identity.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // Compares components, so q and -q differ here although they rotate alike; Angle treats them
    // as equal.
    constexpr bool operator==(const Quat&) const = default;

    static constexpr Quat Identity() { return {}; }
    static Quat AngleAxis(float degrees, Vec3 axis) {
        Vec3 a = axis.Normalized();
        // A quaternion stores half the angle: 90 degrees about +Y gives (0, 0.707, 0, 0.707). The
        // axis may have any length except near zero.
        float h = degrees * kDeg2Rad * 0.5f;
        float s = std::sin(h);
        return {a.x * s, a.y * s, a.z * s, std::cos(h)};
    }
    static Quat Euler(float xDeg, float yDeg, float zDeg) {
        // The rightmost factor acts first, so this order gives Z, then X, then Y. EulerAngles
        // reads the angles back by the same order, so the two must change together.
        return AngleAxis(yDeg, Vec3::Up()) * AngleAxis(xDeg, Vec3::Right()) * AngleAxis(zDeg, Vec3::Forward());
    }
    static Quat Euler(Vec3 e) { return Euler(e.x, e.y, e.z); }
    // The rotation that turns +Z onto `forward` with +Y kept as up as far as possible.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());

    // a * b turns by b first and then by a; swapping the factors generally gives a different
    // rotation.
    constexpr Quat operator*(Quat q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    constexpr Vec3 operator*(Vec3 v) const {
        Vec3 u{x, y, z};
        // Two cross products replace the full q * v * inverse product, which holds only for a unit
        // quaternion. For 90 degrees about +Y and v = (0,0,1), t is (1.414,0,0) and the result is
        // (1,0,0).
        Vec3 t = Vec3::Cross(u, v) * 2.0f;
        return v + t * w + Vec3::Cross(u, t);
    }
    // Flipping the vector part inverts only a unit quaternion, as there is no division by the
    // squared length.
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const {
        float l = std::sqrt(x * x + y * y + z * z + w * w);
        // A quaternion too short to normalize becomes the identity, so it turns nothing.
        return l > 1e-9f ? Quat{x / l, y / l, z / l, w / l} : Quat{};
    }
    // Euler angles in degrees, each in [0, 360).
    Vec3 EulerAngles() const;
    // EulerAngles().y alone, bit for bit, without the other two angles' trigonometry.
    float EulerYaw() const;
    static float Angle(Quat a, Quat b);
    static Quat Slerp(Quat a, Quat b, float t);
};

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // Alpha is blended like the other channels, and t is not clamped.
    static constexpr Color Lerp(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
};

namespace math {
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// Wraps an angle in degrees into [0, 360).
inline float Repeat360(float deg) {
    // fmod keeps the sign of its input, so -90 stays -90 and needs the added 360 to become 270,
    // while 450 gives 90 directly.
    float r = std::fmod(deg, 360.0f);
    return r < 0 ? r + 360.0f : r;
}
// The signed shortest turn from `from` to `to`, in (-180, 180], for any input headings.
inline float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
    // Opposite headings give +180 either way.
    float d = Repeat360(to - from);
    return d > 180.0f ? d - 360.0f : d;
}
// The tolerance is absolute, so for large values, where neighbouring floats lie further apart than
// eps, the default amounts to exact equality.
inline bool Approximately(float a, float b, float eps = 1e-5f) { return std::fabs(a - b) <= eps; }
}  // namespace math

}  // namespace engine
