/*
 * Looks up the object's physics body once on waking, then sets its velocity each fixed step;
 * without a body nothing happens.
 */
#include "game/simulation/UnitMove.h"

#include "engine/data/Reflection.h"

void UnitMove::Awake() { _rigidbody.Reset(Owner().TryGetComponent<engine::Rigidbody>()); }

void UnitMove::FixedUpdate() {
    if (engine::Rigidbody* body = _rigidbody.Get()) body->SetVelocity(_canMove ? moveDirection_ * MoveSpeed : engine::Vec3{});
}

void UnitMove::Reflect(engine::Fields<UnitMove>& f) { f.Field("MoveSpeed", &UnitMove::MoveSpeed); }
