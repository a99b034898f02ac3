#pragma once
// World-space collision shapes and the exact tests between them. Internal to the physics module.
#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"

namespace engine::detail {

enum class ShapeKind { Box, Sphere, Capsule };

struct Shape {
    ShapeKind kind = ShapeKind::Box;
    Vec3 center;           // world centre of every kind
    Quat rotation;         // box orientation
    Vec3 halfExtents;      // box, world units along its own axes
    float radius = 0;      // sphere and capsule
    Vec3 segmentA, segmentB;  // capsule axis end points (sphere centres of its caps)
};

struct ShapeRayHit {
    float distance = 0;
    Vec3 normal;
    Vec2 textureCoord;
};

Bounds ShapeBounds(const Shape& s);
// Touching shapes overlap.
bool ShapesOverlap(const Shape& a, const Shape& b);
// How deep `body` sinks into `other`: false when they are apart or only touch. `normal` (unit) points
// out of `other`, the way that moving `body` by `depth` along it parts them. With `sideways`, a body
// whose core is inside `other` is let out through the nearest side face, never its top or bottom.
bool ShapePenetration(const Shape& body, const Shape& other, Vec3& normal, float& depth, bool sideways = false);
// `direction` must be normalised. A ray that starts inside the shape does not hit it.
bool RaycastShape(const Shape& s, Vec3 origin, Vec3 direction, float maxDistance, ShapeRayHit& hit);

}  // namespace engine::detail
