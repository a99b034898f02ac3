#pragma once
// Sits on the main camera's object and lets the winning VirtualCamera drive it, in LateUpdate
// (after targets have moved in Update). The first shot is taken at once; on a switch the camera
// blends from where it stands to the new shot (which may keep moving) over defaultBlendTime with
// blendEase. The blend runs on game time, so it holds while the time scale is 0, unless
// updateRealTime is set. With no live virtual camera the camera stays where it is.
#include "engine/camera/CameraPose.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

class VirtualCamera;

class CameraBrain : public Component {
public:
    float defaultBlendTime = 2;  // seconds; 0 cuts
    Ease blendEase = Ease::InOutQuad;
    bool updateRealTime = false;

    void LateUpdate() override;

    // The virtual camera driving the camera (the one blended to during a blend); null when none.
    VirtualCamera* ActiveVirtualCamera() const { return active_.Get(); }
    bool IsBlending() const { return blending_; }
    // 0 at the start of a blend, 1 when none runs.
    float BlendProgress() const;

private:
    VirtualCamera* PickLive() const;
    CameraPose CurrentPose() const;
    void Apply(const CameraPose& pose);

    Ref<VirtualCamera> active_;
    bool driving_ = false;
    bool blending_ = false;
    float blendElapsed_ = 0;
    CameraPose blendFrom_;
};

}  // namespace engine
