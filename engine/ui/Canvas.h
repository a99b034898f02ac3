#pragma once
// The root of a tree of UI objects. A root canvas (one with no canvas above it) fills the screen:
// it drives its own rect transform to the screen size divided by its scale factor and places it
// either on the screen plane (overlay: world units are screen pixels) or facing the bound camera
// at `planeDistance` (camera mode). A world-space root canvas sits on a world object instead (a
// label over a station, a bar over a character): its Transform is its own, its rect is its size
// delta, and it is drawn facing the main camera at its position; the pointer does not hit it.
// A nested canvas is laid out like any rect transform; with
// `overrideSorting` it draws with its own sorting order, else with its parent's.
//
// A disabled canvas hides (and stops raycasts to) everything below it, nested canvases included;
// dialogs show and hide this way while their objects stay active. Every UI object, the canvas
// included, carries a RectTransform.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class ICanvasCamera;
class RectTransform;

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Canvas : public Component {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    // Higher draws on top among canvases of the same render mode; overlay canvases draw over
    // camera ones.
    int sortingOrder = 0;
    bool overrideSorting = false;
    // World units in front of the camera (camera mode).
    float planeDistance = 100;
    CanvasScaleMode scaleMode = CanvasScaleMode::ConstantPixelSize;
    // Screen pixels per canvas unit in ConstantPixelSize mode; > 0.
    float scaleFactor = 1;
    // Pixels; ScaleWithScreenSize scales this size to the screen, blending between matching the
    // width (0) and the height (1) by `matchWidthOrHeight`.
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;

    // The camera of camera mode; without one the canvas behaves as an overlay.
    void SetWorldCamera(std::shared_ptr<ICanvasCamera> camera) { worldCamera_ = std::move(camera); }
    const std::shared_ptr<ICanvasCamera>& WorldCamera() const { return worldCamera_; }

    bool IsRootCanvas() const;
    // The root canvas is in world space.
    bool IsWorldSpace();
    Canvas& RootCanvas();
    // The camera that maps screen points for this canvas's objects: the root's camera in camera
    // mode, null for overlay.
    const ICanvasCamera* EventCamera();
    // Screen pixels per canvas unit, from the root canvas's settings.
    float ScaleFactor();
    // The sorting order this canvas draws with (its own, or inherited from the canvas above).
    int EffectiveSortingOrder();
    // Enabled, active in the hierarchy, and every canvas above it enabled.
    bool IsDrawn() const;

    // Called by the root's rect transform layout; leaves a world-space root as it is.
    void DriveRootRect(RectTransform& rect);

private:
    Canvas* ParentCanvas() const;

    std::shared_ptr<ICanvasCamera> worldCamera_;
};

}  // namespace engine
