/*
 * Lists the shot in the application's camera registry while it is enabled, and computes the pose
 * it asks for. Activations draw rising numbers from one counter in that registry, which
 * CameraBrain compares to settle equal priorities.
 */
#include "engine/camera/VirtualCamera.h"

#include <algorithm>

#include "engine/camera/internal/CameraRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {

void VirtualCamera::OnEnable() {
    internal::CameraRegistry::Current().live.push_back(this);
    Activate();
}

// The registry holds plain pointers, so the entry has to go before the component does.
void VirtualCamera::OnDisable() { std::erase(internal::CameraRegistry::Current().live, this); }

void VirtualCamera::SetPriority(int priority) {
    if (priority == priority_) return;
    priority_ = priority;
    Activate();
}

void VirtualCamera::Activate() { activation_ = ++internal::CameraRegistry::Current().activations; }

CameraPose VirtualCamera::ComputePose() {
    Transform& own = GetTransform();
    CameraPose pose;
    pose.position = own.Position();
    pose.rotation = own.Rotation();
    if (SceneObject* target = follow_.Get()) {
        pose.position = target->GetTransform().Position() + followOffset;
        own.SetPosition(pose.position);
    }
    if (SceneObject* target = lookAt_.Get()) {
        // Measured from the position just computed, so the shot faces its target correctly in the
        // same frame it follows.
        Vec3 forward = target->GetTransform().Position() - pose.position;
        // A target within about a millionth of a unit gives no usable direction, so the rotation
        // is kept.
        if (forward.SqrLength() > 1e-12f) {
            pose.rotation = Quat::LookRotation(forward);
            own.SetRotation(pose.rotation);
        }
    }
    pose.orthographicSize = orthographicSize;
    pose.fieldOfView = fieldOfView;
    return pose;
}

}  // namespace engine
