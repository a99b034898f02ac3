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

Transform::World Transform::GetWorld() const {
    // The same steps as composing each parent's world values in turn, root first, so the results
    // match that composition exactly; one walk instead of one per level and value.
    const Transform* chain[64];
    int depth = 0;
    for (const Transform* t = this; t; t = t->Parent()) {
        if (depth == 64) {
            // Deeper than any level: compose recursively from the parent's world values.
            World w = t->GetWorld();
            for (int i = depth - 1; i >= 0; --i) {
                const Transform& c = *chain[i];
                w.position = w.position + w.rotation * Vec3::Scale(w.scale, c.localPosition_);
                w.rotation = (w.rotation * c.localRotation_).Normalized();
                w.scale = Vec3::Scale(w.scale, c.localScale_);
            }
            return w;
        }
        chain[depth++] = t;
    }
    const Transform& root = *chain[depth - 1];
    World w{root.localPosition_, root.localRotation_, root.localScale_};
    for (int i = depth - 2; i >= 0; --i) {
        const Transform& c = *chain[i];
        w.position = w.position + w.rotation * Vec3::Scale(w.scale, c.localPosition_);
        w.rotation = (w.rotation * c.localRotation_).Normalized();
        w.scale = Vec3::Scale(w.scale, c.localScale_);
    }
    return w;
}

Vec3 Transform::Position() const {
    if (!Parent()) return localPosition_;
    return GetWorld().position;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* p = Parent();
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
}

Quat Transform::Rotation() const {
    if (!Parent()) return localRotation_;
    return GetWorld().rotation;
}

void Transform::SetRotation(Quat q) {
    const Transform* p = Parent();
    localRotation_ = (p ? p->Rotation().Inverse() * q : q).Normalized();
}

Vec3 Transform::LossyScale() const {
    if (!Parent()) return localScale_;
    return GetWorld().scale;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    const World w = GetWorld();
    return w.position + w.rotation * Vec3::Scale(w.scale, local);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const World w = GetWorld();
    Vec3 d = w.rotation.Inverse() * (world - w.position);
    Vec3 s = w.scale;
    auto safe = [](float v, float by) { return std::fabs(by) > 1e-9f ? v / by : 0.0f; };
    return {safe(d.x, s.x), safe(d.y, s.y), safe(d.z, s.z)};
}

void Transform::LookAt(Vec3 worldTarget) {
    Vec3 dir = worldTarget - Position();
    if (dir.SqrLength() > 1e-12f) SetRotation(Quat::LookRotation(dir));
}

}  // namespace engine
