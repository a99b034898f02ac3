#pragma once
// The hole of the guidance mask. The mask material takes the hole's centre in the canvas's local
// coordinates ("_Center") and its half extents ("_SliderX", "_SliderY"); the hole opens over the
// whole canvas on the frame it is set and snaps to the target's size on the next. In the window the
// material is drawn by four dark edge panels laid around the hole.
#include <array>
#include <memory>
#include <vector>

#include "engine/anim/Material.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
template <class T>
class Fields;
class Canvas;
class Image;
class RectTransform;
}  // namespace engine

namespace GameTutorial {

class RectGuidanceController : public engine::Component {
public:
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> target;
    engine::Ref<engine::Image> maskImg;
    // Bottom, top, left and right dark panels that draw the material's hole.
    std::vector<engine::Ref<engine::RectTransform>> edges;
    float _shrinkTime = 0.5f;  // kept for the designers; the hole snaps

    void Awake() override;
    void Update() override;

    void SetTarget(engine::RectTransform* rect) { target.Reset(rect); }
    void RefreshMask();
    void Reset();

    engine::Material& MaskMaterial() { return *_material; }
    float TargetOffsetX() const { return _targetOffsetX; }
    float TargetOffsetY() const { return _targetOffsetY; }
    float CurrentOffsetX() const { return _currentOffsetX; }
    float CurrentOffsetY() const { return _currentOffsetY; }
    engine::Vec2 Center() const { return _center; }
    engine::Vec2 WorldToCanvasPos(engine::Vec3 world);

    static void Reflect(engine::Fields<RectGuidanceController>& f);

private:
    void LayOutEdges();

    std::shared_ptr<engine::Material> _material = std::make_shared<engine::Material>("GuidanceMask");
    float _targetOffsetX = 0, _targetOffsetY = 0;
    float _currentOffsetX = 0, _currentOffsetY = 0;
    engine::Vec2 _center{};
    std::array<engine::Vec3, 4> _corners{};
};

}  // namespace GameTutorial
