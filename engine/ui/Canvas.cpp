/*
 * Resolves a canvas's settings through the canvases above it and fits a root canvas to the screen.
 * Camera, render mode and scale come from the topmost canvas, while sorting order comes from the
 * nearest one that overrides it. DriveRootRect uses these answers to set the rect first and then
 * the transform.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/ICanvasCamera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIScreen.h"

namespace engine {

bool Canvas::IsRootCanvas() const { return ParentCanvas() == nullptr; }

bool Canvas::IsWorldSpace() { return RootCanvas().renderMode == CanvasRenderMode::WorldSpace; }

Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    while (Canvas* up = root->ParentCanvas()) root = up;
    return *root;
}

const ICanvasCamera* Canvas::EventCamera() {
    Canvas& root = RootCanvas();
    // Null also in camera mode with no camera bound, which makes DriveRootRect fall back to screen
    // placement.
    if (root.renderMode != CanvasRenderMode::ScreenSpaceCamera) return nullptr;
    return root.worldCamera_.get();
}

float Canvas::ScaleFactor() {
    Canvas& root = RootCanvas();
    if (root.renderMode == CanvasRenderMode::WorldSpace) return 1;
    if (root.scaleMode == CanvasScaleMode::ConstantPixelSize || root.referenceResolution.x <= 0 ||
        root.referenceResolution.y <= 0)
        return root.scaleFactor;
    Vec2 screen = UIScreen::Current().size;
    // Blending the logarithms keeps a screen twice as wide and half as tall at scale 1 for match 0.5.
    float byWidth = std::log2(screen.x / root.referenceResolution.x);
    float byHeight = std::log2(screen.y / root.referenceResolution.y);
    return std::exp2(math::Lerp(byWidth, byHeight, root.matchWidthOrHeight));
}

int Canvas::EffectiveSortingOrder() {
    Canvas* c = this;
    // A nested canvas with order 5 and no override, under a root with order 2, draws with 2.
    while (!c->overrideSorting) {
        Canvas* up = c->ParentCanvas();
        if (!up) break;
        c = up;
    }
    return c->sortingOrder;
}

bool Canvas::IsDrawn() const {
    if (!Enabled() || !Owner().ActiveInHierarchy()) return false;
    for (const Canvas* c = ParentCanvas(); c; c = c->ParentCanvas())
        if (!c->Enabled()) return false;
    return true;
}

void Canvas::DriveRootRect(RectTransform& rect) {
    if (renderMode == CanvasRenderMode::WorldSpace) return;
    float scale = ScaleFactor();
    // Written as a negation so that NaN is replaced as well as zero and negative scales, before
    // the division below.
    if (!(scale > 0)) scale = 1;
    Vec2 screen = UIScreen::Current().size;
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0.5f, 0.5f});
    // A 1080 x 1920 screen at scale 2 becomes 540 x 960 canvas units.
    rect.SetSizeDelta(screen / scale);

    Transform& t = GetTransform();
    Vec3 position{screen.x * 0.5f, screen.y * 0.5f, 0};
    Quat rotation{};
    float worldPerPixel = 1;
    if (const ICanvasCamera* camera = EventCamera()) {
        Vec3 center{screen.x * 0.5f, screen.y * 0.5f, planeDistance};
        position = camera->ScreenToWorldPoint(center);
        // One-pixel steps at the plane distance: their length gives world units per pixel, their
        // directions the canvas's orientation.
        Vec3 right = camera->ScreenToWorldPoint(center + Vec3{1, 0, 0}) - position;
        Vec3 up = camera->ScreenToWorldPoint(center + Vec3{0, 1, 0}) - position;
        worldPerPixel = right.Length();
        rotation = Quat::LookRotation(Vec3::Cross(right, up).Normalized(), up.Normalized());
    }
    t.SetPosition(position);
    t.SetRotation(rotation);
    Vec3 parentScale = t.Parent() ? t.Parent()->LossyScale() : Vec3::One();
    float s = scale * worldPerPixel;
    // Cancels the parent's scale so the canvas keeps its own size in the world; a nearly zero
    // parent axis is left undivided rather than producing a huge value.
    auto divide = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
    t.SetLocalScale({divide(s, parentScale.x), divide(s, parentScale.y), divide(s, parentScale.z)});
}

// The search starts at the parent object, so a canvas does not find itself and the upward loops
// can end.
Canvas* Canvas::ParentCanvas() const {
    SceneObject* parent = Owner().Parent();
    return parent ? parent->TryGetComponentInParent<Canvas>() : nullptr;
}

}  // namespace engine
