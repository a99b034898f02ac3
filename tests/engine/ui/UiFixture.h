#pragma once
// Small builders for UI trees in tests.
#include <string>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ICanvasCamera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIScreen.h"

namespace uitest {

using namespace engine;

inline Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0, SceneObject* parent = nullptr) {
    SceneObject& o = SceneObject::Create(name, parent);
    o.AddComponent<RectTransform>();
    Canvas& c = o.AddComponent<Canvas>();
    c.sortingOrder = sortingOrder;
    return c;
}

// A UI object under `parent` with its anchors, pivot, anchored position and size delta.
inline SceneObject& MakeRect(const std::string& name, SceneObject& parent, Vec2 anchorMin, Vec2 anchorMax,
                             Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
    SceneObject& o = SceneObject::Create(name, &parent);
    auto& rt = o.AddComponent<RectTransform>();
    rt.SetAnchors(anchorMin, anchorMax);
    rt.SetPivot(pivot);
    rt.SetAnchoredPosition(position);
    rt.SetSizeDelta(size);
    return o;
}

// An orthographic camera at `origin` looking along `forward`; `worldPerPixel` world units per pixel.
class FakeCamera : public ICanvasCamera {
public:
    FakeCamera(Vec3 origin, Vec3 right, Vec3 up, float worldPerPixel)
        : origin_(origin), right_(right), up_(up), forward_(Vec3::Cross(right, up)), k_(worldPerPixel) {}

    Vec3 WorldToScreenPoint(Vec3 world) const override {
        Vec2 c = UIScreen::Current().size * 0.5f;
        Vec3 d = world - origin_;
        return {Vec3::Dot(d, right_) / k_ + c.x, Vec3::Dot(d, up_) / k_ + c.y, Vec3::Dot(d, forward_)};
    }
    Vec3 ScreenToWorldPoint(Vec3 s) const override {
        Vec2 c = UIScreen::Current().size * 0.5f;
        return origin_ + right_ * ((s.x - c.x) * k_) + up_ * ((s.y - c.y) * k_) + forward_ * s.z;
    }

private:
    Vec3 origin_, right_, up_, forward_;
    float k_;
};

}  // namespace uitest
