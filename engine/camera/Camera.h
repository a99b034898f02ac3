#pragma once
// A camera: looks along its object's forward (+Z) axis with +Y up, never scaled. Viewport points
// run from (0, 0) at the bottom left to (1, 1) at the top right; screen points are the same in
// pixels; z is the distance in front of the camera along its forward axis, in world units.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera : public Component {
public:
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height, world units (orthographic)
    // Cameras drawn over this one (a dialog camera over the level's main camera), in draw order.
    std::vector<Ref<Camera>> overlayStack;
    float fieldOfView = 60;      // vertical, degrees (perspective)
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    int pixelWidth = 1080;
    int pixelHeight = 1920;

    // Width over height: the pixel size's unless set.
    float Aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_ = 0; }

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
    Vec3 ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;

    // The camera set with SetMain while it is live, else the first enabled camera on an active
    // object tagged "MainCamera"; null when there is none.
    static Camera* Main();
    // As Main, but throws when there is none.
    static Camera& GetMain();
    // Null goes back to the tag lookup.
    static void SetMain(Camera* camera);

private:
    // Half the view's width and height at `depth` in front of the camera.
    Vec2 HalfExtents(float depth) const;

    float aspect_ = 0;
};

}  // namespace engine
