/*
 * Hierarchy lookups go through the owning SceneObject, so no parent or child links are stored
 * here. World setters convert their value into the parent's space and pass it to the local
 * setters, which mark the subtree stale. World getters read CachedWorld(), which calls Recompose()
 * when the cache is stale.
 */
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

void Transform::InvalidateSubtree() {
    worldStale_ = true;
    for (size_t i = 0, n = owner_.ChildCount(); i < n; ++i) owner_.GetChild(i).GetTransform().Invalidate();
}

void Transform::Recompose() const {
    // The same steps as composing each parent's world values in turn, root first, so cached and
    // freshly composed values are equal bit for bit.
    const Transform* parent = Parent();
    if (!parent) {
        world_ = {localPosition_, localRotation_, localScale_};
    } else {
        // Reading through CachedWorld() refreshes stale ancestors first, so a fresh transform
        // never sits below a stale one; the early stop in Invalidate() relies on that.
        const World& p = parent->CachedWorld();
        // With an unrotated parent at x = 10 and scale 2, local x = 3 lands at 10 + 2 * 3 = 16.
        world_.position = p.position + p.rotation * Vec3::Scale(p.scale, localPosition_);
        world_.rotation = (p.rotation * localRotation_).Normalized();
        world_.scale = Vec3::Scale(p.scale, localScale_);
    }
    ++worldVersion_;
    worldStale_ = false;
}

Vec3 Transform::Position() const { return CachedWorld().position; }

void Transform::SetPosition(Vec3 world) {
    const Transform* p = Parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

Quat Transform::Rotation() const { return CachedWorld().rotation; }

void Transform::SetRotation(Quat q) {
    const Transform* p = Parent();
    SetLocalRotation(p ? p->Rotation().Inverse() * q : q);
}

Vec3 Transform::LossyScale() const { return CachedWorld().scale; }

Vec3 Transform::TransformPoint(Vec3 local) const {
    const World& w = CachedWorld();
    return w.position + w.rotation * Vec3::Scale(w.scale, local);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const World& w = CachedWorld();
    Vec3 d = w.rotation.Inverse() * (world - w.position);
    Vec3 s = w.scale;
    // An axis whose scale is nearly 0 gives 0 instead of an infinity or NaN, which SetPosition()
    // would otherwise store as the local position.
    auto safe = [](float v, float by) { return std::fabs(by) > 1e-9f ? v / by : 0.0f; };
    return {safe(d.x, s.x), safe(d.y, s.y), safe(d.z, s.z)};
}

void Transform::LookAt(Vec3 worldTarget) {
    Vec3 dir = worldTarget - Position();
    // A target within about 1e-6 units gives no usable direction, so the rotation is kept.
    if (dir.SqrLength() > 1e-12f) SetRotation(Quat::LookRotation(dir));
}

}  // namespace engine
