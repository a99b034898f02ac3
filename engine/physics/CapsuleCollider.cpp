/*
 * Bakes the object's transform into a world-space capsule, a segment with a radius.
 */
#include "engine/physics/CapsuleCollider.h"

#include <cmath>

#include "engine/physics/internal/Shape.h"

namespace engine {

void CapsuleCollider::BuildShape(detail::Shape& out) const {
    const Transform& t = GetTransform();
    Vec3 s = t.LossyScale();
    float radius = radius_ * std::max(std::fabs(s.x), std::fabs(s.z));
    // height_ includes both caps: height 2 and radius 0.5 leave a half segment of 0.5. Heights
    // below the diameter clamp to 0, a sphere.
    float half = std::max(0.0f, height_ * std::fabs(s.y) * 0.5f - radius);
    Vec3 axis = t.Rotation() * Vec3::Up();
    out.kind = detail::ShapeKind::Capsule;
    out.center = t.TransformPoint(Center());
    out.radius = radius;
    out.segmentA = out.center - axis * half;
    out.segmentB = out.center + axis * half;
}

}  // namespace engine
