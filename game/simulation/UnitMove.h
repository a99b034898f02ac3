#pragma once
// Drives the object's physics body for characters outside the simulation world: each fixed step the
// body's velocity becomes MoveSpeed × MoveDirection while moving is enabled, zero otherwise. The
// direction is stored as given.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
template <class T>
class Fields;
}

class UnitMove : public engine::Component {
public:
    float MoveSpeed = 3;  // units per second

    void Awake() override;
    void FixedUpdate() override;

    engine::Vec3 MoveDirection() const { return moveDirection_; }
    void SetMoveDirection(engine::Vec3 direction) { moveDirection_ = direction; }
    // Off holds the body still and keeps the direction for when it is back on.
    void EnableMove(bool enable) { _canMove = enable; }
    bool CanMove() const { return _canMove; }

    static void Reflect(engine::Fields<UnitMove>& f);

private:
    engine::Vec3 moveDirection_{};
    bool _canMove = true;
    engine::Ref<engine::Rigidbody> _rigidbody;
};
