/*
 * Enabling joins the current application's physics world; disabling or destruction leaves it, so
 * the world keeps no pointer to a dead body. MovePosition just stores a target.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Application.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody::~Rigidbody() {
    if (world_) world_->Remove(*this);
}

void Rigidbody::OnEnable() { Application::Current().GetOrAddService<PhysicsWorld>().Add(*this); }

void Rigidbody::OnDisable() {
    if (world_) world_->Remove(*this);
}

void Rigidbody::MovePosition(Vec3 position) {
    target_ = position;
    hasTarget_ = true;
}

}  // namespace engine
