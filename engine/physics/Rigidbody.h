#pragma once
// A light body: no gravity. Each fixed step, after every FixedUpdate, the physics world moves a
// non-kinematic body by velocity × the fixed step; a kinematic body ignores its velocity and moves only
// through MovePosition (applied at the next fixed step) or its transform. Either way of moving it stops
// at the static solids and slides along them (see PhysicsWorld); setting its transform does not, though
// a non-kinematic body left inside a solid is pushed out at the next step.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsWorld;

class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    void OnEnable() final;
    void OnDisable() final;

    // World units per second.
    Vec3 Velocity() const { return velocity_; }
    void SetVelocity(Vec3 velocity) { velocity_ = velocity; }
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic) { kinematic_ = kinematic; }
    // The world position the body heads for at the next fixed step, whatever its velocity; it stops short
    // where a solid is in the way.
    void MovePosition(Vec3 position);
    // Part of that world (live) right now.
    bool InWorld(const PhysicsWorld& world) const { return world_ == &world; }

private:
    friend class PhysicsWorld;
    Vec3 velocity_{};
    bool kinematic_ = false;
    bool hasTarget_ = false;
    Vec3 target_{};
    PhysicsWorld* world_ = nullptr;
};

}  // namespace engine
