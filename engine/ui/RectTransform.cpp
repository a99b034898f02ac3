/*
 * Works out a UI rectangle from its parent's and tests screen points against it. Position,
 * rectangle, corner and hit queries first run SyncLayout, which climbs to the top of the rect
 * chain and then places each level on the way back down. The Transform is shared with other
 * writers, and written_ tells the layout's own writes from theirs.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ICanvasCamera.h"

namespace engine {

namespace {

Vec2 LerpVec2(Vec2 a, Vec2 b, Vec2 t) { return {math::Lerp(a.x, b.x, t.x), math::Lerp(a.y, b.y, t.y)}; }

}  // namespace

Vec2 RectTransform::AnchoredPosition() {
    SyncLayout();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    anchoredPosition_ = v;
    // Forgets the last write, so that a Transform moved since then is not read back over v at the
    // next layout.
    written_.reset();
}

UIRect RectTransform::GetRect() { return SyncLayout(); }

std::array<Vec3, 4> RectTransform::GetWorldCorners() {
    UIRect r = SyncLayout();
    const Transform& t = GetTransform();
    return {t.TransformPoint({r.XMin(), r.YMin(), 0}), t.TransformPoint({r.XMin(), r.YMax(), 0}),
            t.TransformPoint({r.XMax(), r.YMax(), 0}), t.TransformPoint({r.XMax(), r.YMin(), 0})};
}

RectTransform* RectTransform::ParentRect() const {
    SceneObject* parent = Owner().Parent();
    return parent ? parent->TryGetComponent<RectTransform>() : nullptr;
}

bool RectTransform::ScreenPointToLocalPoint(Vec2 screenPoint, const ICanvasCamera* camera, Vec2& localPoint) {
    SyncLayout();
    Vec3 origin{screenPoint.x, screenPoint.y, -1};
    Vec3 direction{0, 0, 1};
    if (camera) {
        origin = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
        direction = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 1}) - origin;
    }
    const Transform& t = GetTransform();
    Vec3 normal = t.Rotation() * Vec3::Forward();
    float along = Vec3::Dot(direction, normal);
    if (std::fabs(along) < 1e-6f) return false;
    // Signed, so a plane behind the ray's origin is hit too. Without a camera the ray starts at z
    // -1, and an unrotated rectangle at z 0 gives a distance of 1.
    float distance = Vec3::Dot(t.Position() - origin, normal) / along;
    Vec3 local = t.InverseTransformPoint(origin + direction * distance);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransform::RectangleContainsScreenPoint(Vec2 screenPoint, const ICanvasCamera* camera) {
    Vec2 local;
    if (!ScreenPointToLocalPoint(screenPoint, camera, local)) return false;
    return GetRect().Contains(local);
}

bool RectTransform::ScreenPointToLocalPoint(Vec2 screenPoint, Vec2& localPoint) {
    Canvas* canvas = Owner().TryGetComponentInParent<Canvas>();
    return ScreenPointToLocalPoint(screenPoint, canvas ? canvas->EventCamera() : nullptr, localPoint);
}

bool RectTransform::RectangleContainsScreenPoint(Vec2 screenPoint) {
    Canvas* canvas = Owner().TryGetComponentInParent<Canvas>();
    return RectangleContainsScreenPoint(screenPoint, canvas ? canvas->EventCamera() : nullptr);
}

Vec2 RectTransform::WorldToScreenPoint(const ICanvasCamera* camera, Vec3 world) {
    if (!camera) return {world.x, world.y};
    Vec3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

UIRect RectTransform::SyncLayout() {
    UIRect parentRect{};
    RectTransform* parent = nullptr;
    Canvas* canvas = TryGetComponent<Canvas>();
    // A root canvas has no parent rectangle: parentRect stays zero and the size below is
    // sizeDelta_ alone.
    if (canvas && canvas->IsRootCanvas()) {
        canvas->DriveRootRect(*this);
    } else if ((parent = ParentRect())) {
        parentRect = parent->SyncLayout();
    }
    // A parent 200 wide with anchors 0.25 and 0.75 and a size delta of 20 gives 200 * 0.5 + 20 =
    // 120.
    Vec2 size{parentRect.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
              parentRect.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    if (parent) {
        Transform& t = GetTransform();
        Vec3 local = t.LocalPosition();
        Vec2 reference = AnchorReference(parentRect);
        // With the reference at x 50 and an anchored x of 10, the layout wrote 60; a tween to 80
        // makes the anchored x 30, so the move survives the write below.
        if (written_ && (local.x != written_->x || local.y != written_->y))
            anchoredPosition_ = Vec2{local.x, local.y} - reference;
        Vec2 placed = reference + anchoredPosition_;
        t.SetLocalPosition({placed.x, placed.y, local.z});
        written_ = placed;
    }
    // The pivot is the local origin: width 100 with pivot 0.5 starts at x -50.
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReference(const UIRect& parent) const {
    // The pivot picks the point between the anchors: 0.5 between 0.2 and 0.6 is 0.4 of the parent.
    Vec2 anchor = LerpVec2(anchorMin_, anchorMax_, pivot_);
    return {parent.x + parent.width * anchor.x, parent.y + parent.height * anchor.y};
}

}  // namespace engine
