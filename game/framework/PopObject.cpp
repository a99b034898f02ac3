#include "game/framework/PopObject.h"

void PopObject::OnEnable() {
    engine::Transform& t = GetTransform();
    t.SetLocalScale(engine::Vec3::Zero());
    pop_ = engine::Tween::LocalScale(t, scale, time).SetEase(engine::Ease::OutBack).SetTarget(Owner());
}

// A pop cut short by hiding must not finish growing a hidden or reused object.
void PopObject::OnDisable() { pop_.Kill(); }
