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

void Rigidbody::Integrate(float dt) {
    Transform& t = GetTransform();
    if (hasTarget_) {
        hasTarget_ = false;
        t.SetPosition(target_);
    } else if (!kinematic_ && velocity_ != Vec3{}) {
        // A body at rest is not written back: under a parent the round trip through the parent's
        // inverse could move it by a rounding step each time.
        t.SetPosition(t.Position() + velocity_ * dt);
    }
}

}  // namespace engine
