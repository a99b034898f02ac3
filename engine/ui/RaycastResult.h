#pragma once
// One graphic under the pointer. Raw pointers: a result is read in the frame it was cast, and
// objects are only torn down at the end of a frame.
#include "engine/core/Math.h"

namespace engine {

class Canvas;
class Graphic;
class SceneObject;

struct RaycastResult {
    SceneObject* object = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    int sortingOrder = 0;
    // Draw position within its canvas's tree: higher draws later, on top.
    int depth = 0;
    Vec2 screenPosition{};
};

}  // namespace engine
