#pragma once
// The pointer: which graphics lie under a screen point, and delivery of clicks.
//
// Draw order, bottom to top: camera-mode canvases, then overlay canvases; within each, by sorting
// order, then by scene order; inside a canvas, objects in depth-first order (a parent under its
// children, earlier siblings under later ones). A nested canvas with its own sorting draws as a
// canvas of its own.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class SceneObject;

class EventSystem {
public:
    // The current application's event system, created on first use.
    static EventSystem& Current();

    // Every raycast-target graphic under the point, topmost first. Skipped: inactive objects,
    // disabled graphics, graphics under a disabled canvas or a world-space one, and graphics below a
    // canvas group that does not block raycasts. Screen points are pixels from the bottom-left corner.
    std::vector<RaycastResult> RaycastAll(Vec2 screenPoint) const;

    // Delivers a click to the topmost hit; returns the object whose handler took it, or null.
    SceneObject* Click(Vec2 screenPoint);
    // Delivers a click to `object`: to the first enabled click handler on it or its parents.
    // Returns the object whose handler took it, or null when there is none.
    SceneObject* ExecuteClick(SceneObject& object, PointerEventData eventData = {});
    // Clicks the first active object of that name on a shown canvas holding an interactable button (or
    // toggle), through ExecuteClick as a pointer's click goes. Returns it, or null when there is none.
    SceneObject* ClickButtonNamed(std::string_view name);
};

}  // namespace engine
