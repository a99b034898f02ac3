/*
 * Measures the target rectangle, stores the hole's centre and half extents in the mask material,
 * and lays four panels around it. SetTarget must come before RefreshMask, which writes a hole
 * large enough to bare the whole canvas; the next Update brings it down to the target's size.
 * LayOutEdges reads the hole back from the material, so the panels follow what was last written
 * there.
 */
#include "game/tutorial/RectGuidanceController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/Vec4.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace GameTutorial {

namespace {

bool Approximately(float a, float b) {
    // The tolerance is relative: near 500 it is about 0.0005. The tiny floor is needed for two
    // zeros, whose difference of 0 would otherwise fail the strict comparison with 0.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::min() * 8);
}

}  // namespace

void RectGuidanceController::Awake() {
    if (maskImg) maskImg->material = "GuidanceMask";
}

void RectGuidanceController::Update() {
    if (!Approximately(_currentOffsetX, _targetOffsetX)) {
        _currentOffsetX = _targetOffsetX;
        _material->SetFloat("_SliderX", _currentOffsetX);
    }
    if (!Approximately(_currentOffsetY, _targetOffsetY)) {
        _currentOffsetY = _targetOffsetY;
        _material->SetFloat("_SliderY", _currentOffsetY);
    }
    // Runs on every frame, even with an unchanged hole, so the panels also follow a change of this
    // object's own rectangle.
    LayOutEdges();
}

engine::Vec2 RectGuidanceController::WorldToCanvasPos(engine::Vec3 world) {
    engine::RectTransform* own = canvas ? canvas->Owner().TryGetComponent<engine::RectTransform>() : nullptr;
    engine::Vec2 local{};
    if (own) own->ScreenPointToLocalPoint({world.x, world.y}, canvas->EventCamera(), local);
    return local;
}

void RectGuidanceController::RefreshMask() {
    canvas.Reset(Owner().TryGetComponent<engine::Canvas>());
    // With no target the material and offsets keep their previous values.
    if (!target) return;
    _corners = target->GetWorldCorners();
    const engine::Vec2 bottomLeft = WorldToCanvasPos(_corners[0]);
    const engine::Vec2 topLeft = WorldToCanvasPos(_corners[1]);
    const engine::Vec2 bottomRight = WorldToCanvasPos(_corners[3]);
    // Half extents, since the hole reaches this far to both sides of the centre: a target 200 wide
    // and 80 high gives 100 and 40.
    _targetOffsetX = (bottomRight - bottomLeft).Length() / 2;
    _targetOffsetY = (topLeft - bottomLeft).Length() / 2;
    _center = (bottomLeft + engine::Vec2{bottomRight.x, topLeft.y}) * 0.5f;
    _material->SetVector("_Center", engine::Vec4(_center.x, _center.y, 0, 0));
    if (engine::RectTransform* rect = canvas ? canvas->Owner().TryGetComponent<engine::RectTransform>() : nullptr) {
        const std::array<engine::Vec3, 4> own = rect->GetWorldCorners();
        for (size_t i = 0; i < own.size(); ++i) {
            const float distance = (WorldToCanvasPos(own[i]) - _center).Length();
            // Bottom left and top right feed X, the other two corners feed Y. Each pair touches
            // both opposite sides, and a corner's distance is at least that of its side, so the
            // hole covers the canvas even off centre. For a 1000 by 600 canvas with the target in
            // the middle, both offsets become at least 583.
            float& offset = (i == 0 || i == 2) ? _currentOffsetX : _currentOffsetY;
            offset = std::max(offset, distance);
        }
    }
    _material->SetFloat("_SliderX", _currentOffsetX);
    _material->SetFloat("_SliderY", _currentOffsetY);
    LayOutEdges();
}

// Clears the material only; the target and the stored offsets stay. With zero half extents the
// bottom and top panels meet and cover the whole rectangle.
void RectGuidanceController::Reset() {
    _material->SetFloat("_SliderX", 0);
    _material->SetFloat("_SliderY", 0);
    _material->SetVector("_Center", engine::Vec4(0, 0, 0, 0));
}

void RectGuidanceController::LayOutEdges() {
    if (edges.size() < 4) return;
    engine::RectTransform* own = Owner().TryGetComponent<engine::RectTransform>();
    if (!own) return;
    const engine::UIRect r = own->GetRect();
    const engine::Vec4 center = _material->GetVector("_Center");
    const float sx = _material->GetFloat("_SliderX"), sy = _material->GetFloat("_SliderY");
    // Clamping keeps a hole that reaches past the rectangle from giving panels that stick out or
    // have negative sizes.
    const float hx0 = std::clamp(center.x - sx, r.XMin(), r.XMax()), hx1 = std::clamp(center.x + sx, r.XMin(), r.XMax());
    const float hy0 = std::clamp(center.y - sy, r.YMin(), r.YMax()), hy1 = std::clamp(center.y + sy, r.YMin(), r.YMax());
    // The bottom and top panels take the full width, the side panels only the hole's height, so
    // none overlap. In a rectangle of x -500 to 500 and y -300 to 300, a hole at (200, 100) with
    // half extents 100 and 40 gives a bottom panel from y -300 to 60 and a left one from x -500 to
    // 100.
    const float boxes[4][4] = {{r.XMin(), r.YMin(), r.XMax(), hy0},
                               {r.XMin(), hy1, r.XMax(), r.YMax()},
                               {r.XMin(), hy0, hx0, hy1},
                               {hx1, hy0, r.XMax(), hy1}};
    for (size_t i = 0; i < 4; ++i) {
        engine::RectTransform* edge = edges[i].Get();
        if (!edge) continue;
        const float* b = boxes[i];
        // With both anchors at one point, the size delta is the panel's size itself.
        edge->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        edge->SetAnchoredPosition({(b[0] + b[2]) * 0.5f, (b[1] + b[3]) * 0.5f});
        edge->SetSizeDelta({std::max(0.f, b[2] - b[0]), std::max(0.f, b[3] - b[1])});
    }
}

void RectGuidanceController::Reflect(engine::Fields<RectGuidanceController>& f) {
    f.Field("canvas", &RectGuidanceController::canvas)
        .Field("target", &RectGuidanceController::target)
        .Field("maskImg", &RectGuidanceController::maskImg)
        .Field("edges", &RectGuidanceController::edges)
        .Field("_shrinkTime", &RectGuidanceController::_shrinkTime);
}

}  // namespace GameTutorial
