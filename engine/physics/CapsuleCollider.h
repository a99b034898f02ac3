#pragma once
// A capsule along its object's local Y axis. `height` is the full length, caps included; a height below
// twice the radius makes it a sphere.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius) {
        radius_ = radius;
        ShapeEdited();
    }
    float Height() const { return height_; }
    void SetHeight(float height) {
        height_ = height;
        ShapeEdited();
    }

    void BuildShape(detail::Shape& out) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
};

}  // namespace engine
