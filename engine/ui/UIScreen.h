#pragma once
// The size of the screen the canvases fill, in pixels. One per application; the desktop runner and
// tests set it, everything else reads it.
#include "engine/core/Math.h"

namespace engine {

struct UIScreen {
    Vec2 size{1080, 1920};

    // The current application's screen, created with the default size on first use.
    static UIScreen& Current();
};

}  // namespace engine
