#pragma once
// The rectangle of a UI object, laid out in its parent's rectangle and layered on the object's
// Transform: the layout writes the Transform's local x and y, and a Transform moved by someone else
// (a tween, a drag) is read back as a new anchored position at the next layout.
//
// Units are canvas units (screen pixels divided by the canvas scale factor). Anchors and pivot are
// fractions of the parent's and of the own rectangle, (0, 0) being the bottom-left corner.
#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/ui/UIRect.h"

namespace engine {

class ICanvasCamera;

class RectTransform : public Component {
public:
    Vec2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vec2 v) { anchorMin_ = v; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vec2 v) { anchorMax_ = v; }
    void SetAnchors(Vec2 min, Vec2 max) { anchorMin_ = min; anchorMax_ = max; }
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 v) { pivot_ = v; }
    // The rectangle's size minus the size of the anchors' span in the parent.
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 v) { sizeDelta_ = v; }
    // The pivot's offset from the anchors' reference point.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 v);

    // The rectangle in this object's local space, relative to its pivot.
    UIRect GetRect();
    // Bottom-left, top-left, top-right, bottom-right, in world space.
    std::array<Vec3, 4> GetWorldCorners();

    // The rect transform of the parent object, if it has one.
    RectTransform* ParentRect() const;

    // Where the screen point's ray meets this rectangle's plane, in its local space; false when the
    // ray runs parallel to the plane. `camera` null: screen and world axes coincide (overlay canvas).
    bool ScreenPointToLocalPoint(Vec2 screenPoint, const ICanvasCamera* camera, Vec2& localPoint);
    bool RectangleContainsScreenPoint(Vec2 screenPoint, const ICanvasCamera* camera);
    // As above, through the camera of the canvas this object belongs to.
    bool ScreenPointToLocalPoint(Vec2 screenPoint, Vec2& localPoint);
    bool RectangleContainsScreenPoint(Vec2 screenPoint);

    static Vec2 WorldToScreenPoint(const ICanvasCamera* camera, Vec3 world);

    // Lays out the chain from the topmost rect transform down to this one and returns this
    // rectangle. The queries above call it; call it directly before reading the Transform.
    UIRect SyncLayout();

private:
    Vec2 AnchorReference(const UIRect& parent) const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    Vec2 anchoredPosition_{};
    // The local x and y the layout last wrote; a different value means the Transform was moved.
    std::optional<Vec2> written_;
};

}  // namespace engine
