#pragma once
// Placement of a scene object: local position, rotation and scale relative to its parent. World values
// are composed from the parent chain (no shear: world scale is the product of the scales) and cached:
// any local change or reparenting marks the transform and its descendants stale, and the next read
// recomposes only the stale part of the chain.
#include <bit>
#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    SceneObject& Owner() const { return owner_; }

    // A write of the value already held (bit for bit: -0 and 0 differ) changes nothing, so it leaves
    // the cached world values and everything kept beside their version alone: a body at rest is
    // placed again every step.
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        if (SameBits(p, localPosition_)) return;
        localPosition_ = p;
        Invalidate();
    }
    Quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q) { SetNormalizedLocalRotation(q.Normalized()); }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        if (SameBits(s, localScale_)) return;
        localScale_ = s;
        Invalidate();
    }
    Vec3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 e) { SetNormalizedLocalRotation(Quat::Euler(e)); }

    Vec3 Position() const;
    void SetPosition(Vec3 p);
    Quat Rotation() const;
    void SetRotation(Quat q);
    Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }
    Vec3 LossyScale() const;

    Vec3 Forward() const { return Rotation() * Vec3::Forward(); }
    Vec3 Right() const { return Rotation() * Vec3::Right(); }
    Vec3 Up() const { return Rotation() * Vec3::Up(); }

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    void LookAt(Vec3 worldTarget);
    void Translate(Vec3 worldDelta) { SetPosition(Position() + worldDelta); }

    Transform* Parent() const;
    size_t ChildCount() const;
    Transform& GetChild(size_t index) const;
    // A descendant by name or by a path of names separated by '/'; null when absent.
    Transform* Find(std::string_view path) const;

    // World position, rotation and lossy scale, from the cache when nothing above has changed.
    struct World {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    World GetWorld() const { return CachedWorld(); }
    // The cached world values, valid until this transform or one above it changes.
    const World& CachedWorld() const {
        if (worldStale_) Recompose();
        return world_;
    }
    // Changes whenever the world values are recomposed (never repeats), so a value derived from them
    // can be kept beside the version it was derived at.
    uint64_t WorldVersion() const {
        if (worldStale_) Recompose();
        return worldVersion_;
    }

private:
    friend class SceneObject;
    // Marks this transform and every descendant stale. A stale transform's descendants are all stale,
    // so the walk stops at the first one already marked.
    void Invalidate() {
        if (!worldStale_) InvalidateSubtree();
    }
    void InvalidateSubtree();
    void Recompose() const;
    void SetNormalizedLocalRotation(Quat q) {
        if (SameBits(q, localRotation_)) return;
        localRotation_ = q;
        Invalidate();
    }
    static bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
    static bool SameBits(Vec3 a, Vec3 b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z); }
    static bool SameBits(Quat a, Quat b) {
        return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z) && SameBits(a.w, b.w);
    }

    SceneObject& owner_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    mutable World world_{};
    mutable uint64_t worldVersion_ = 0;
    mutable bool worldStale_ = true;
};

}  // namespace engine
