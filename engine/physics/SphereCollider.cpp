/*
 * Builds the world-space sphere; the absolute scale axis that is largest counts, so radius 0.5
 * under scale (1, -3, 2) becomes 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/physics/internal/Shape.h"

namespace engine {

void SphereCollider::BuildShape(detail::Shape& out) const {
    const Transform& t = GetTransform();
    Vec3 s = t.LossyScale();
    out.kind = detail::ShapeKind::Sphere;
    out.center = t.TransformPoint(Center());
    out.radius = radius_ * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

}  // namespace engine
