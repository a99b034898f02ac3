#pragma once
// A sphere volume; its radius grows with the largest of its object's scale axes.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius) {
        radius_ = radius;
        ShapeEdited();
    }

    void BuildShape(detail::Shape& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
