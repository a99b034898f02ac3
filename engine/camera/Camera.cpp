/*
 * Converts points between world, viewport and pixel space, and finds the main camera. World
 * conversions pass through the camera's local space, where z is the depth, and scale x and y by
 * half the view's size at that depth. Main tries the camera chosen with SetMain, then the
 * remembered tagged one, and last a search by tag whose result it remembers.
 */
#include "engine/camera/Camera.h"

#include <cmath>
#include <stdexcept>

#include "engine/camera/internal/CameraRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {

float Camera::Aspect() const {
    // Zero or less means unset; the default 1080 by 1920 pixels then give 0.5625.
    if (aspect_ > 0) return aspect_;
    return pixelHeight > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight) : 1.0f;
}

Vec2 Camera::HalfExtents(float depth) const {
    // An orthographic view is equally large at any depth, while a perspective one grows with it:
    // 60 degrees at depth 10 give 10 * tan(30 degrees), about 5.77.
    float halfHeight = orthographic ? orthographicSize : depth * std::tan(fieldOfView * 0.5f * kDeg2Rad);
    return {halfHeight * Aspect(), halfHeight};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Transform& t = GetTransform();
    Vec3 local = t.Rotation().Inverse() * (world - t.Position());
    Vec2 half = HalfExtents(local.z);
    // A point in the camera's own plane has no perspective image; keep the result finite.
    if (std::fabs(half.y) < 1e-12f) half = {1e-12f * Aspect(), 1e-12f};
    // Local x from -half.x to half.x maps to 0 to 1: with half.x = 4, x = 2 gives 0.75.
    return {0.5f + 0.5f * local.x / half.x, 0.5f + 0.5f * local.y / half.y, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Transform& t = GetTransform();
    Vec2 half = HalfExtents(viewport.z);
    Vec3 local{(viewport.x - 0.5f) * 2.0f * half.x, (viewport.y - 0.5f) * 2.0f * half.y, viewport.z};
    return t.Position() + t.Rotation() * local;
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth), viewport.y * static_cast<float>(pixelHeight), viewport.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    float w = pixelWidth > 0 ? static_cast<float>(pixelWidth) : 1.0f;
    float h = pixelHeight > 0 ? static_cast<float>(pixelHeight) : 1.0f;
    return {screen.x / w, screen.y / h, screen.z};
}

Camera* Camera::Main() {
    auto& registry = internal::CameraRegistry::Current();
    if (Camera* c = registry.main.Get(); c && c->IsActiveAndEnabled()) return c;
    // Checked again on each call, since the remembered camera may have been disabled or its object
    // deactivated or retagged.
    if (Camera* c = registry.tagged.Get(); c && c->Enabled() && c->Owner().ActiveInHierarchy() &&
                                            c->Owner().CompareTag("MainCamera"))
        return c;
    for (SceneObject* o : SceneObject::FindAllWithTag("MainCamera"))
        for (Camera* c : o->GetComponents<Camera>())
            if (c->Enabled()) {
                registry.tagged.Reset(c);
                return c;
            }
    return nullptr;
}

Camera& Camera::GetMain() {
    if (Camera* c = Main()) return *c;
    throw std::logic_error("no main camera: tag a camera's object \"MainCamera\" or call Camera::SetMain");
}

void Camera::SetMain(Camera* camera) { internal::CameraRegistry::Current().main.Reset(camera); }

}  // namespace engine
