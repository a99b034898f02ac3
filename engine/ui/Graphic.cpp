/*
 * Finds the canvas and rectangle a graphic draws with by component lookup at each call, so
 * reparenting needs no update here.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Canvas* Graphic::TryGetCanvas() const { return Owner().TryGetComponentInParent<Canvas>(); }

RectTransform* Graphic::TryGetRectTransform() const { return TryGetComponent<RectTransform>(); }

bool Graphic::IsDrawn() const {
    if (!Enabled() || !Owner().ActiveInHierarchy()) return false;
    Canvas* canvas = TryGetCanvas();
    // A graphic with no canvas above it is not drawn.
    return canvas && canvas->IsDrawn();
}

}  // namespace engine
