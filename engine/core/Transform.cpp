#include "engine/core/Transform.h"

#include "engine/core/SceneObject.h"

namespace engine {

Transform* Transform::Parent() const {
    SceneObject* p = owner_.Parent();
    return p ? &p->GetTransform() : nullptr;
}

size_t Transform::ChildCount() const { return owner_.ChildCount(); }

Transform& Transform::GetChild(size_t index) const { return owner_.GetChild(index).GetTransform(); }

Transform* Transform::Find(std::string_view path) const {
    SceneObject* o = owner_.FindChild(path);
    return o ? &o->GetTransform() : nullptr;
}

Vec3 Transform::Position() const {
    const Transform* p = Parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* p = Parent();
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
}

Quat Transform::Rotation() const {
    const Transform* p = Parent();
    return p ? (p->Rotation() * localRotation_).Normalized() : localRotation_;
}

void Transform::SetRotation(Quat q) {
    const Transform* p = Parent();
    localRotation_ = (p ? p->Rotation().Inverse() * q : q).Normalized();
}

Vec3 Transform::LossyScale() const {
    const Transform* p = Parent();
    return p ? Vec3::Scale(p->LossyScale(), localScale_) : localScale_;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    return Position() + Rotation() * Vec3::Scale(LossyScale(), local);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 d = Rotation().Inverse() * (world - Position());
    Vec3 s = LossyScale();
    auto safe = [](float v, float by) { return std::fabs(by) > 1e-9f ? v / by : 0.0f; };
    return {safe(d.x, s.x), safe(d.y, s.y), safe(d.z, s.z)};
}

void Transform::LookAt(Vec3 worldTarget) {
    Vec3 dir = worldTarget - Position();
    if (dir.SqrLength() > 1e-12f) SetRotation(Quat::LookRotation(dir));
}

}  // namespace engine
