#pragma once
// A box volume turned and scaled with its object.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    // Full edge lengths in the object's local units.
    Vec3 Size() const { return size_; }
    void SetSize(Vec3 size) {
        size_ = size;
        ShapeEdited();
    }

    void BuildShape(detail::Shape& out) const override;

private:
    Vec3 size_{1, 1, 1};
};

}  // namespace engine
