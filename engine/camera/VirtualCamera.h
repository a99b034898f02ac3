#pragma once
// A shot the main camera can take. While live (enabled on an active object) it competes by
// Priority for the CameraBrain; the highest wins, and among equals the one activated last (made
// live, or given a new priority). With a Follow target it stands at the target's position plus
// followOffset (world axes), else where its own object stands; with a LookAt target it faces it,
// else it keeps its object's rotation. Its object is moved onto the pose it computes.
#include <cstdint>
#include <optional>

#include "engine/camera/CameraPose.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;

class VirtualCamera : public Component {
public:
    Vec3 followOffset{};
    // Lens values the camera takes while this shot drives it; unset: the camera keeps its own.
    std::optional<float> orthographicSize;
    std::optional<float> fieldOfView;

    void OnEnable() override;
    void OnDisable() override;

    // Null when none is set or the target was destroyed.
    SceneObject* Follow() const { return follow_.Get(); }
    void SetFollow(SceneObject* target) { follow_.Reset(target); }
    SceneObject* LookAt() const { return lookAt_.Get(); }
    void SetLookAt(SceneObject* target) { lookAt_.Reset(target); }

    int Priority() const { return priority_; }
    // A changed priority counts as a fresh activation for breaking ties.
    void SetPriority(int priority);
    uint64_t ActivationOrder() const { return activation_; }

    // The pose this shot asks for now; also places its own object there.
    CameraPose ComputePose();

private:
    void Activate();

    Ref<SceneObject> follow_;
    Ref<SceneObject> lookAt_;
    int priority_ = 10;
    uint64_t activation_ = 0;
};

}  // namespace engine
