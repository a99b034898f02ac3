#pragma once
// Turns the UI model into screen triangles after the frame: every drawn canvas, world-space ones
// first (projected with the main camera), then camera-mode ones, then overlay ones, each group by
// sorting order and scene order, objects depth first. No GL: the window's backend draws the list.
#include "engine/render/DrawList2D.h"

namespace engine {
class Application;
}

namespace engine::render {

class Font;

// Sets the UI screen to `screenWidth` × `screenHeight` pixels (so root canvases lay out against the
// window) and fills `out` (cleared first) with the UI of `app`'s scenes.
void BuildUiDrawList(engine::Application& app, int screenWidth, int screenHeight, Font& font, DrawList2D& out);

}  // namespace engine::render
