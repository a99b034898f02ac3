#pragma once
// Turns a root transform toward a target heading (degrees about the vertical axis, 0 facing +Z,
// clockwise seen from above) about the root's own vertical axis, by at most rotateSpeed × the fixed
// step, the short way round for any heading.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
template <class T>
class Fields;
}

class UnitRotate : public engine::Component {
public:
    engine::Ref<engine::SceneObject> root;  // the object that turns; this object when unset
    float rotateSpeed = 0;                  // degrees per second
    float targetDegree = 0;

    void Start() override;
    void FixedUpdate() override;

    // The heading of the ground direction (x, z).
    void RotateTo(float x, float z);
    void RotateTo(float degree) { targetDegree = degree; }
    // The rotation's yaw, 0 to 360.
    void RotateTo(engine::Quat rotation) { targetDegree = rotation.EulerAngles().y; }
    // From the current yaw (0 to 360).
    void RotateBy(float degree) { targetDegree = Root().EulerAngles().y + degree; }
    void EnableRotate(bool enable) { canRotate = enable; }

    engine::Transform& Root() const;

    static void Reflect(engine::Fields<UnitRotate>& f);

private:
    bool canRotate = true;
};
