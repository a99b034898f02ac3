/*
 * Answers geometric questions about world-space boxes, spheres and capsules: whether two overlap,
 * which way and how far to push one out of another, where a ray enters one, and what bounds
 * enclose one. Spheres and capsules are handled as a point or segment with a radius, so their
 * tests come down to a distance compared with radii; two boxes are compared by separating axes.
 * The functions at the end choose a helper by shape kind. No state is kept between calls, and
 * output parameters are to be read only after a true result.
 */
#include "engine/physics/internal/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {

namespace {

float Component(Vec3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

void BoxAxes(const Shape& box, Vec3 axes[3]) {
    axes[0] = box.rotation * Vec3::Right();
    axes[1] = box.rotation * Vec3::Up();
    axes[2] = box.rotation * Vec3::Forward();
}

// Only the part of each coordinate beyond its half extent counts, so a point inside or on the box
// gives 0. With half extents (1, 1, 1), local (3, 0.5, -2) gives 4 + 0 + 1 = 5.
float PointBoxDistanceSq(Vec3 p, const Shape& box) {
    Vec3 local = box.rotation.Inverse() * (p - box.center);
    auto excess = [](float v, float h) {
        float a = std::fabs(v) - h;
        return a > 0 ? a * a : 0.0f;
    };
    return excess(local.x, box.halfExtents.x) + excess(local.y, box.halfExtents.y) +
           excess(local.z, box.halfExtents.z);
}

Vec3 ClosestOnSegment(Vec3 p, Vec3 a, Vec3 b) {
    Vec3 ab = b - a;
    float len2 = ab.SqrLength();
    // A segment shorter than about 1e-6 counts as the point a; dividing by its squared length
    // would blow up.
    if (len2 < 1e-12f) return a;
    float t = std::clamp(Vec3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

// The closest points of two segments: c1 on p1q1, c2 on p2q2.
void ClosestSegmentPoints(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2, Vec3& c1, Vec3& c2) {
    // s and t run 0..1 along the first and second segment. For (0,0,0)-(2,0,0) and
    // (3,1,0)-(3,5,0), s clamps from 1.5 to 1, t comes out as -0.25 and becomes 0, and the points
    // are (2,0,0) and (3,1,0).
    Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = d1.SqrLength(), e = d2.SqrLength(), f = Vec3::Dot(d2, r);
    float s = 0, t = 0;
    constexpr float eps = 1e-12f;
    // Both segments are points: s and t stay 0, and neither a nor e is divided by.
    if (a <= eps && e <= eps) {
    } else if (a <= eps) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = Vec3::Dot(d1, r);
        if (e <= eps) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = Vec3::Dot(d1, d2);
            float denom = a * e - b * b;
            // For parallel segments denom is about 0 and many pairs are equally near, so s starts
            // at 0 and the steps below find the matching t.
            s = denom > eps ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // Clamping t moves the second point, so s must be solved again for that fixed end;
            // keeping the old s would give a pair that is not the closest.
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

float SegmentSegmentDistanceSq(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2) {
    Vec3 c1, c2;
    ClosestSegmentPoints(p1, q1, p2, q2, c1, c2);
    return (c1 - c2).SqrLength();
}

float AxisAlignedExcessSq(Vec3 local, Vec3 half) {
    auto excess = [](float v, float h) {
        float a = std::fabs(v) - h;
        return a > 0 ? a * a : 0.0f;
    };
    return excess(local.x, half.x) + excess(local.y, half.y) + excess(local.z, half.z);
}

// The squared distance from a box to a segment, in the box's frame: along the segment it is convex and
// piecewise quadratic, with breaks where the segment crosses a face plane, so each piece's minimum is
// found in closed form. Exact, and a few dozen operations instead of a search of rotated probes.
// The caller only asks whether it is at most `enough`: once an end point is that close, the rest
// can only lower it, so that end's distance is answered at once.
float SegmentBoxDistanceSq(Vec3 a, Vec3 b, const Shape& box, float enough, float* nearestT = nullptr) {
    const Quat inv = box.rotation.Inverse();
    const Vec3 p = inv * (a - box.center);
    const Vec3 d = inv * (b - box.center) - p;
    const Vec3 h = box.halfExtents;
    auto at = [&](float t) { return AxisAlignedExcessSq(p + d * t, h); };
    const float atA = at(0), atB = at(1);
    float best = std::min(atA, atB);
    float bestT = atB < atA ? 1.0f : 0.0f;
    if (nearestT) *nearestT = bestT;
    // nearestT is already set here, so this early return leaves it valid, though it names an end
    // rather than the true nearest point. A caller that needs the true one passes a negative
    // `enough`, which no squared distance can meet.
    if (best <= enough) return best;
    // Room for the worst case: 0, two planes on each of three axes, and 1. The list is kept sorted
    // by insertion.
    float breaks[8];
    int n = 0;
    breaks[n++] = 0;
    for (int k = 0; k < 3; ++k) {
        const float dk = Component(d, k), pk = Component(p, k), hk = Component(h, k);
        if (std::fabs(dk) < 1e-12f) continue;
        for (float plane : {-hk, hk}) {
            const float t = (plane - pk) / dk;
            // Strict bounds keep 0 and 1 from being entered twice, and keep breaks[0] the smallest
            // entry, which the insertion loop relies on to stop.
            if (!(t > 0 && t < 1)) continue;
            int j = n++;
            for (; breaks[j - 1] > t; --j) breaks[j] = breaks[j - 1];  // breaks[0] == 0 < t stops it
            breaks[j] = t;
        }
    }
    breaks[n++] = 1;
    for (int i = 0; i + 1 < n; ++i) {
        const float lo = breaks[i], hi = breaks[i + 1];
        // The midpoint decides the side for the whole piece, because no face plane is crossed
        // between lo and hi. For half extents 1 and a local segment (-3,2,0)-(3,2,0), the breaks
        // are 0, 1/3, 2/3 and 1; both ends give 5, while the middle piece, outside on y alone,
        // gives 1.
        const float mid = (lo + hi) * 0.5f;
        // On this piece each axis is below, inside or above the box throughout: the outside ones
        // add (p + t d -+ h)^2, whose sum is least at t = -B / A.
        float A = 0, B = 0;
        for (int k = 0; k < 3; ++k) {
            const float dk = Component(d, k), pk = Component(p, k), hk = Component(h, k);
            const float v = pk + mid * dk;
            if (v > hk) {
                A += dk * dk;
                B += dk * (pk - hk);
            } else if (v < -hk) {
                A += dk * dk;
                B += dk * (pk + hk);
            }
        }
        // A is 0 when the distance does not change along the piece, so its midpoint serves as well
        // as another point. Otherwise the parabola's lowest point may lie outside the piece and is
        // clamped to it.
        const float t = A > 0 ? std::clamp(-B / A, lo, hi) : mid;
        if (const float v = at(t); v < best) {
            best = v;
            bestT = t;
        }
    }
    if (nearestT) *nearestT = bestT;
    return best;
}

// Separating axis test: two boxes are apart exactly when their projections are apart on one of the
// 15 axes tried below, three face normals from each box and nine cross products of their edges.
bool BoxBoxOverlap(const Shape& a, const Shape& b) {
    Vec3 axA[3], axB[3];
    BoxAxes(a, axA);
    BoxAxes(b, axB);
    Vec3 d = b.center - a.center;
    auto separated = [&](Vec3 axis) {
        if (axis.SqrLength() < 1e-10f) return false;  // parallel edges: covered by the face axes
        float ra = 0, rb = 0;
        for (int k = 0; k < 3; ++k) {
            ra += Component(a.halfExtents, k) * std::fabs(Vec3::Dot(axA[k], axis));
            rb += Component(b.halfExtents, k) * std::fabs(Vec3::Dot(axB[k], axis));
        }
        // The axis need not have unit length, since both sides scale with it alike. The small
        // slack lets touching count as overlap: boxes of half extent 1 with centres 2 apart give 2
        // > 2 + 1e-6, which is false.
        return std::fabs(Vec3::Dot(d, axis)) > ra + rb + 1e-6f;
    };
    for (int i = 0; i < 3; ++i)
        if (separated(axA[i]) || separated(axB[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separated(Vec3::Cross(axA[i], axB[j]))) return false;
    return true;
}

// Each mixed pair is coded in one order, and the other order calls back with the arguments
// swapped, so the recursion goes one level deep at most. Comparisons use <=, so touching shapes
// overlap.
bool Overlap(const Shape& a, const Shape& b) {
    using K = ShapeKind;
    float r = a.radius + b.radius;
    switch (a.kind) {
        case K::Sphere:
            switch (b.kind) {
                case K::Sphere: return (a.center - b.center).SqrLength() <= r * r;
                case K::Box: return PointBoxDistanceSq(a.center, b) <= a.radius * a.radius;
                case K::Capsule:
                    return (a.center - ClosestOnSegment(a.center, b.segmentA, b.segmentB)).SqrLength() <= r * r;
            }
            break;
        case K::Capsule:
            switch (b.kind) {
                case K::Capsule:
                    return SegmentSegmentDistanceSq(a.segmentA, a.segmentB, b.segmentA, b.segmentB) <= r * r;
                case K::Box: {
                    const float r2 = a.radius * a.radius;
                    return SegmentBoxDistanceSq(a.segmentA, a.segmentB, b, r2) <= r2;
                }
                case K::Sphere: return Overlap(b, a);
            }
            break;
        case K::Box:
            if (b.kind == K::Box) return BoxBoxOverlap(a, b);
            return Overlap(b, a);
    }
    return false;
}

// Maps -size/2..size/2 to 0..1. A face with no width answers 0.5 instead of dividing by zero.
float SafeRatio(float v, float size) { return std::fabs(size) > 1e-9f ? v / size + 0.5f : 0.5f; }

// Slab test in the box's frame: the ray is inside the box between the latest entry (tmin) and the
// earliest exit (tmax) over the three axes. `dir` must have unit length for tmin to be a distance.
// From local (-3,0,0) along +X with half extents 1, x gives 2 and 4, so the hit is at distance 2
// with normal -X.
bool RaycastBox(const Shape& box, Vec3 origin, Vec3 dir, float maxDistance, ShapeRayHit& hit) {
    Quat inv = box.rotation.Inverse();
    Vec3 o = inv * (origin - box.center);
    Vec3 d = inv * dir;
    float tmin = -std::numeric_limits<float>::infinity();
    float tmax = std::numeric_limits<float>::infinity();
    int axis = -1;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        float oi = Component(o, i), di = Component(d, i), hi = Component(box.halfExtents, i);
        if (std::fabs(oi) > hi) inside = false;
        // A ray parallel to this pair of faces never crosses them: it misses if it starts outside
        // them, otherwise the axis sets no limit.
        if (std::fabs(di) < 1e-9f) {
            if (std::fabs(oi) > hi) return false;
            continue;
        }
        float t1 = (-hi - oi) / di, t2 = (hi - oi) / di;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tmin) {
            tmin = t1;
            axis = i;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    // A ray that starts inside or on the box reports no hit, as does a box behind the origin.
    if (inside || axis < 0 || tmin < 0 || tmin > maxDistance) return false;
    Vec3 n{};
    float sign = Component(d, axis) > 0 ? -1.0f : 1.0f;
    (axis == 0 ? n.x : axis == 1 ? n.y : n.z) = sign;
    Vec3 p = o + d * tmin;
    Vec3 size = box.halfExtents * 2.0f;
    if (axis == 1)
        hit.textureCoord = {SafeRatio(p.x, size.x), SafeRatio(p.z, size.z)};
    else if (axis == 0)
        hit.textureCoord = {SafeRatio(p.z, size.z), SafeRatio(p.y, size.y)};
    else
        hit.textureCoord = {SafeRatio(p.x, size.x), SafeRatio(p.y, size.y)};
    hit.distance = tmin;
    hit.normal = box.rotation * n;
    return true;
}

// Solves t² + 2bt + c = 0, which holds for a unit `dir`, and takes the smaller root, the entry
// point. From 5 units away straight at a sphere of radius 1: c = 24, b = -5, h = 1, t = 4. An
// origin inside or on the sphere gives no hit, and t may be written even when the result is false.
bool RaycastSphere(Vec3 center, float radius, Vec3 origin, Vec3 dir, float maxDistance, float& t) {
    Vec3 oc = origin - center;
    float c = oc.SqrLength() - radius * radius;
    if (c <= 0) return false;
    float b = Vec3::Dot(oc, dir);
    float h = b * b - c;
    if (h < 0) return false;
    t = -b - std::sqrt(h);
    return t >= 0 && t <= maxDistance;
}

bool RaycastCapsule(const Shape& cap, Vec3 origin, Vec3 dir, float maxDistance, ShapeRayHit& hit) {
    Vec3 pa = cap.segmentA, pb = cap.segmentB;
    float r = cap.radius;
    // Starting inside or on the capsule is a miss, as for the other shapes; the cylinder and cap
    // tests below count on an outside origin.
    if ((origin - ClosestOnSegment(origin, pa, pb)).SqrLength() <= r * r) return false;
    float t = -1;
    Vec3 ba = pb - pa, oa = origin - pa;
    float baba = ba.SqrLength();
    if (baba < 1e-12f) {
        if (!RaycastSphere(pa, r, origin, dir, maxDistance, t)) return false;
    } else {
        // Infinite cylinder first; a hit beyond the segment's ends falls to the cap sphere there.
        float bard = Vec3::Dot(ba, dir), baoa = Vec3::Dot(ba, oa);
        float rdoa = Vec3::Dot(dir, oa), oaoa = oa.SqrLength();
        // The quadratic is scaled by baba to avoid a square root for the axis length. `a` falls to
        // 0 when the ray runs along the axis, where only the caps can be hit. For segment
        // (0,0,0)-(0,2,0), radius 1, and a ray from (-3,1,0) along +X: a = 4, b = -12, c = 32, h =
        // 16, so tc = 2.
        float a = baba - bard * bard;
        float b = baba * rdoa - baoa * bard;
        float c = baba * oaoa - baoa * baoa - r * r * baba;
        float h = b * b - a * c;
        bool found = false;
        if (a > 1e-9f && h >= 0) {
            float tc = (-b - std::sqrt(h)) / a;
            // y is the hit's position along the axis times the axis length, so the range 0..baba
            // covers the segment.
            float y = baoa + tc * bard;
            if (y > 0 && y < baba) {
                t = tc;
                found = true;
            }
        }
        if (!found) {
            float ta = 0, tb = 0;
            bool ha = RaycastSphere(pa, r, origin, dir, maxDistance, ta);
            bool hb = RaycastSphere(pb, r, origin, dir, maxDistance, tb);
            if (!ha && !hb) return false;
            t = ha && hb ? std::min(ta, tb) : (ha ? ta : tb);
        }
        if (t < 0 || t > maxDistance) return false;
    }
    Vec3 p = origin + dir * t;
    hit.distance = t;
    // Measuring from the nearest core point gives the right normal on both the side and the round
    // ends.
    hit.normal = (p - ClosestOnSegment(p, pa, pb)).Normalized();
    hit.textureCoord = {};
    return true;
}

// A sphere or capsule as a segment with a radius (a sphere's segment is one point).
bool RoundOf(const Shape& s, Vec3& a, Vec3& b, float& r) {
    if (s.kind == ShapeKind::Sphere) {
        a = b = s.center;
    } else if (s.kind == ShapeKind::Capsule) {
        a = s.segmentA;
        b = s.segmentB;
    } else {
        return false;
    }
    r = s.radius;
    return true;
}

// Two points closer than this give no direction of their own.
constexpr float kCoincident = 1e-6f;

// A direction to part two shapes whose cores meet: sideways from `other`'s centre, else +X.
Vec3 FallbackNormal(Vec3 bodyCenter, Vec3 otherCenter) {
    Vec3 away = bodyCenter - otherCenter;
    away.y = 0;
    // Centres stacked straight above each other leave no level direction, and normalising that
    // near-zero vector would be meaningless.
    return away.SqrLength() > kCoincident * kCoincident ? away.Normalized() : Vec3::Right();
}

// The normal points from the second shape to the first, and moving the first by depth along it
// leaves them just touching. Radii 1 and 0.5 with cores 1.2 apart give a depth of 0.3. Shapes that
// merely touch return false here, unlike in Overlap.
bool RoundRoundPenetration(Vec3 a1, Vec3 b1, float r1, Vec3 a2, Vec3 b2, float r2, Vec3& normal, float& depth) {
    Vec3 c1, c2;
    ClosestSegmentPoints(a1, b1, a2, b2, c1, c2);
    const Vec3 gap = c1 - c2;
    const float reach = r1 + r2;
    const float d2 = gap.SqrLength();
    if (d2 >= reach * reach) return false;
    const float d = std::sqrt(d2);
    normal = d > kCoincident ? gap / d : FallbackNormal((a1 + b1) * 0.5f, (a2 + b2) * 0.5f);
    depth = reach - d;
    return true;
}

bool RoundBoxPenetration(Vec3 a, Vec3 b, float r, const Shape& box, Vec3& normal, float& depth, bool sideways) {
    float t = 0;
    // The limit of -1 turns off the early answer, so t is the nearest point along the whole
    // segment and not just an end.
    SegmentBoxDistanceSq(a, b, box, -1, &t);
    const Quat inv = box.rotation.Inverse();
    const Vec3 q = inv * (a + (b - a) * t - box.center);
    const Vec3 h = box.halfExtents;
    const Vec3 clamped{std::clamp(q.x, -h.x, h.x), std::clamp(q.y, -h.y, h.y), std::clamp(q.z, -h.z, h.z)};
    const Vec3 gap = q - clamped;
    const float d2 = gap.SqrLength();
    // The core is outside the box, so the push runs from the closest box point to the core.
    // `sideways` has no effect in this branch.
    if (d2 > 0) {
        if (d2 >= r * r) return false;
        const float d = std::sqrt(d2);
        normal = box.rotation * (gap / d);
        depth = r - d;
        return true;
    }
    // The core is inside the box: out through the nearest face.
    int axis = 0;
    float least = std::numeric_limits<float>::infinity();
    Vec3 axes[3];
    BoxAxes(box, axes);
    for (int k = 0; k < 3; ++k) {
        // When `sideways` is set, axes within about 45 degrees of world vertical are skipped, so
        // the push does not go out through a top or bottom face. The squared y parts of three
        // perpendicular unit axes sum to 1, so at least one axis is left.
        if (sideways && std::fabs(axes[k].y) > 0.7071f) continue;
        // For an unrotated box with half extents (2, 1, 3) and q = (-1.5, 0.8, 0), the rooms are
        // 0.5, 0.2 and 3: y wins, or x with normal -X when sideways.
        if (const float room = Component(h, k) - std::fabs(Component(q, k)); room < least) {
            least = room;
            axis = k;
        }
    }
    Vec3 n{};
    (axis == 0 ? n.x : axis == 1 ? n.y : n.z) = Component(q, axis) < 0 ? -1.0f : 1.0f;
    normal = box.rotation * n;
    // Reaching the face takes `least`; the surface of the round shape needs r more to clear it.
    depth = r + least;
    return true;
}

// Uses the same 15 axes as BoxBoxOverlap, but keeps the one with the smallest overlap, the
// shortest way out. With half extents 1 and centres apart by (1.5, 0, 0.2), the overlaps are 0.5,
// 2 and 1.8, so the normal is +X and the depth 0.5.
bool BoxBoxPenetration(const Shape& body, const Shape& other, Vec3& normal, float& depth) {
    Vec3 axA[3], axB[3];
    BoxAxes(body, axA);
    BoxAxes(other, axB);
    const Vec3 d = body.center - other.center;
    float least = std::numeric_limits<float>::infinity();
    Vec3 best{};
    auto test = [&](Vec3 axis) {
        if (axis.SqrLength() < 1e-10f) return true;  // parallel edges: covered by the face axes
        // Overlaps are compared between axes and returned as a depth, so each axis must have unit
        // length; a short cross product would otherwise look like the smallest overlap.
        axis = axis.Normalized();
        float ra = 0, rb = 0;
        for (int k = 0; k < 3; ++k) {
            ra += Component(body.halfExtents, k) * std::fabs(Vec3::Dot(axA[k], axis));
            rb += Component(other.halfExtents, k) * std::fabs(Vec3::Dot(axB[k], axis));
        }
        const float along = Vec3::Dot(d, axis);
        const float overlap = ra + rb - std::fabs(along);
        if (overlap <= 0) return false;
        if (overlap < least) {
            least = overlap;
            // The normal is turned to point from `other` towards `body`.
            best = along < 0 ? -axis : axis;
        }
        return true;
    };
    for (int i = 0; i < 3; ++i)
        if (!test(axA[i]) || !test(axB[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!test(Vec3::Cross(axA[i], axB[j]))) return false;
    normal = best;
    depth = least;
    return true;
}

}  // namespace

// On success, moving `body` by depth along the unit normal parts the pair. `sideways` matters only
// for a round shape against a box; the other pairs ignore it.
bool ShapePenetration(const Shape& body, const Shape& other, Vec3& normal, float& depth, bool sideways) {
    Vec3 a1, b1, a2, b2;
    float r1 = 0, r2 = 0;
    const bool bodyRound = RoundOf(body, a1, b1, r1);
    const bool otherRound = RoundOf(other, a2, b2, r2);
    if (bodyRound && otherRound) return RoundRoundPenetration(a1, b1, r1, a2, b2, r2, normal, depth);
    if (bodyRound) return RoundBoxPenetration(a1, b1, r1, other, normal, depth, sideways);
    if (otherRound) {
        if (!RoundBoxPenetration(a2, b2, r2, body, normal, depth, sideways)) return false;
        // The call above had the roles swapped, so its normal pushes `other` out of `body`; the
        // reverse pushes `body`.
        normal = -normal;
        return true;
    }
    return BoxBoxPenetration(body, other, normal, depth);
}

Bounds ShapeBounds(const Shape& s) {
    switch (s.kind) {
        case ShapeKind::Box: {
            Vec3 axes[3];
            BoxAxes(s, axes);
            Vec3 e{};
            for (int k = 0; k < 3; ++k) {
                float h = Component(s.halfExtents, k);
                // Each box axis adds its reach along the world axes. Half extents (2, 1, 1) turned
                // 45 degrees about Y give about (2.12, 1, 2.12).
                e += Vec3{std::fabs(axes[k].x), std::fabs(axes[k].y), std::fabs(axes[k].z)} * h;
            }
            return {s.center, e};
        }
        case ShapeKind::Sphere: return {s.center, Vec3::One() * s.radius};
        case ShapeKind::Capsule: {
            Vec3 lo{std::min(s.segmentA.x, s.segmentB.x), std::min(s.segmentA.y, s.segmentB.y),
                    std::min(s.segmentA.z, s.segmentB.z)};
            Vec3 hi{std::max(s.segmentA.x, s.segmentB.x), std::max(s.segmentA.y, s.segmentB.y),
                    std::max(s.segmentA.z, s.segmentB.z)};
            Vec3 r = Vec3::One() * s.radius;
            return Bounds::FromMinMax(lo - r, hi + r);
        }
    }
    return {};
}

bool ShapesOverlap(const Shape& a, const Shape& b) { return Overlap(a, b); }

// `direction` must have unit length, or the sphere and capsule formulas fail and distances are
// scaled. It is not normalised here.
bool RaycastShape(const Shape& s, Vec3 origin, Vec3 direction, float maxDistance, ShapeRayHit& hit) {
    switch (s.kind) {
        case ShapeKind::Box: return RaycastBox(s, origin, direction, maxDistance, hit);
        case ShapeKind::Capsule: return RaycastCapsule(s, origin, direction, maxDistance, hit);
        case ShapeKind::Sphere: {
            float t = 0;
            if (!RaycastSphere(s.center, s.radius, origin, direction, maxDistance, t)) return false;
            Vec3 n = (origin + direction * t - s.center).Normalized();
            hit.distance = t;
            hit.normal = n;
            // A normal of +Z maps to (0.5, 0.5), +X to (0.75, 0.5), and straight up has v = 1. The
            // clamp keeps a rounded n.y such as 1.0000001 from making asin return NaN.
            hit.textureCoord = {0.5f + std::atan2(n.x, n.z) / (2 * kPi), 0.5f + std::asin(std::clamp(n.y, -1.0f, 1.0f)) / kPi};
            return true;
        }
    }
    return false;
}

}  // namespace engine::detail
