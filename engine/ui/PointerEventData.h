#pragma once
// What a pointer handler learns about the event it receives.
#include "engine/ui/RaycastResult.h"

namespace engine {

class SceneObject;

struct PointerEventData {
    Vec2 position{};
    // The topmost hit when the event came from a screen point (empty for a click delivered
    // directly to an object).
    RaycastResult pointerCurrentRaycast;
    // The object the event was delivered to and the one whose handler took it.
    SceneObject* target = nullptr;
    SceneObject* pointerPress = nullptr;
};

}  // namespace engine
