/*
 * Picks the winning virtual camera each LateUpdate and moves this object, and the Camera on it if
 * there is one, onto that shot's pose. When the winner changes, the present pose is stored as the
 * start of a blend, and later frames mix it with the new shot's pose, computed afresh each time.
 * The result is written back to the transform and lens, which is also where the next switch reads
 * its start.
 */
#include "engine/camera/CameraBrain.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/camera/internal/CameraRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

CameraPose Blend(const CameraPose& from, const CameraPose& to, float t) {
    // Starting from the target pose means a lens value that either side lacks is not blended: it
    // is the target's, or stays unset.
    CameraPose out = to;
    out.position = Vec3::Lerp(from.position, to.position, t);
    out.rotation = Quat::Slerp(from.rotation, to.rotation, t);
    if (to.orthographicSize && from.orthographicSize)
        out.orthographicSize = math::Lerp(*from.orthographicSize, *to.orthographicSize, t);
    if (to.fieldOfView && from.fieldOfView) out.fieldOfView = math::Lerp(*from.fieldOfView, *to.fieldOfView, t);
    return out;
}

}  // namespace

void CameraBrain::LateUpdate() {
    VirtualCamera* best = PickLive();
    if (best != active_.Get()) {
        // Blend only when a shot drove the camera last frame; the first shot is a cut.
        blending_ = best && driving_ && defaultBlendTime > 0;
        blendElapsed_ = 0;
        // Read from the camera itself, so a switch in the middle of a blend carries on from the
        // half-way pose without a jump.
        if (blending_) blendFrom_ = CurrentPose();
        active_.Reset(best);
    }
    // Must come after the switch above, which needs to know whether a shot drove the camera in the
    // previous frame.
    driving_ = best != nullptr;
    if (!best) {
        blending_ = false;
        return;
    }
    CameraPose target = best->ComputePose();
    if (blending_) {
        blendElapsed_ += updateRealTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        if (blendElapsed_ >= defaultBlendTime) {
            blending_ = false;
        } else {
            // With a blend time of 2 seconds, 0.5 seconds elapsed feed 0.25 to the easing curve.
            Apply(Blend(blendFrom_, target, EvaluateEase(blendEase, blendElapsed_ / defaultBlendTime)));
            return;
        }
    }
    Apply(target);
}

float CameraBrain::BlendProgress() const {
    if (!blending_ || defaultBlendTime <= 0) return 1;
    return std::clamp(blendElapsed_ / defaultBlendTime, 0.0f, 1.0f);
}

VirtualCamera* CameraBrain::PickLive() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : internal::CameraRegistry::Current().live) {
        if (!v->IsActiveAndEnabled()) continue;
        // Activation numbers come from a rising counter, so the result does not depend on the
        // order of the list.
        if (!best || v->Priority() > best->Priority() ||
            (v->Priority() == best->Priority() && v->ActivationOrder() > best->ActivationOrder()))
            best = v;
    }
    return best;
}

CameraPose CameraBrain::CurrentPose() const {
    CameraPose pose{GetTransform().Position(), GetTransform().Rotation(), {}, {}};
    if (const Camera* camera = TryGetComponent<Camera>()) {
        pose.orthographicSize = camera->orthographicSize;
        pose.fieldOfView = camera->fieldOfView;
    }
    return pose;
}

void CameraBrain::Apply(const CameraPose& pose) {
    Transform& t = GetTransform();
    t.SetPosition(pose.position);
    t.SetRotation(pose.rotation);
    if (Camera* camera = TryGetComponent<Camera>()) {
        if (pose.orthographicSize) camera->orthographicSize = *pose.orthographicSize;
        if (pose.fieldOfView) camera->fieldOfView = *pose.fieldOfView;
    }
}

}  // namespace engine
