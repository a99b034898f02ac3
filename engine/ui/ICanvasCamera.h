#pragma once
// What a canvas in camera render mode needs from the camera that draws it. The camera module's
// camera is bound to it by an adapter; tests use a small fake.
#include "engine/core/Math.h"

namespace engine {

class ICanvasCamera {
public:
    virtual ~ICanvasCamera() = default;
    // Screen points are pixels from the bottom-left corner of the screen; z is the distance in front
    // of the camera in world units.
    virtual Vec3 WorldToScreenPoint(Vec3 world) const = 0;
    virtual Vec3 ScreenToWorldPoint(Vec3 screen) const = 0;
};

}  // namespace engine
