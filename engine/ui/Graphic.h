#pragma once
// Something a canvas draws, and what the pointer raycast hits. It needs a RectTransform on its
// object and draws with the canvas nearest above it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    // A resource path; empty for the default UI material.
    std::string material;

    Canvas* TryGetCanvas() const;
    RectTransform* TryGetRectTransform() const;
    // Enabled, on an active object, under a drawn canvas.
    bool IsDrawn() const;
};

}  // namespace engine
