/*
 * Joins a collider to the application's PhysicsWorld on enable and leaves it on disable, with
 * world_ null whenever it belongs to none.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Application.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/Shape.h"

namespace engine {

bool TriggerFilter::Accepts(const SceneObject& other) const {
    if (!tag.empty() && other.Tag() != tag) return false;
    if (!name.empty() && other.Name() != name) return false;
    int layer = other.Layer();
    // The range check guards the shift: moving a 32-bit one by 32 or more is undefined. Layer 3
    // tests mask bit 8.
    return layer >= 0 && layer < 32 && (layerMask & (1u << layer)) != 0;
}

Collider::~Collider() {
    // Torn down without a disable (a scene released outright): leave quietly.
    if (world_) world_->Forget(*this);
}

void Collider::OnEnable() { Application::Current().GetOrAddService<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() {
    if (world_) world_->Remove(*this);
}

Bounds Collider::WorldBounds() const {
    detail::Shape shape;
    BuildShape(shape);
    return detail::ShapeBounds(shape);
}

}  // namespace engine
