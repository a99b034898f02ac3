#pragma once
// Placement of a scene object: local position, rotation and scale relative to its parent. World values
// are derived on demand from the parent chain (no shear: world scale is the product of the scales).
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    SceneObject& Owner() const { return owner_; }

    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    Quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q) { localRotation_ = q.Normalized(); }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }
    Vec3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 e) { localRotation_ = Quat::Euler(e); }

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

    // World position, rotation and lossy scale in one walk down from the root.
    struct World {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    World GetWorld() const;

private:
    SceneObject& owner_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
