/*
 * Bakes the object's transform into a world-space box shape.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/physics/internal/Shape.h"

namespace engine {

void BoxCollider::BuildShape(detail::Shape& out) const {
    const Transform& t = GetTransform();
    Vec3 s = t.LossyScale();
    out.kind = detail::ShapeKind::Box;
    out.center = t.TransformPoint(Center());
    out.rotation = t.Rotation();
    // fabs keeps mirrored objects valid: size 2 at scale -3 gives a half extent of 3.
    out.halfExtents = {std::fabs(size_.x * s.x) * 0.5f, std::fabs(size_.y * s.y) * 0.5f,
                       std::fabs(size_.z * s.z) * 0.5f};
}

}  // namespace engine
