#pragma once
// The size of the screen the canvases fill, in pixels. One per application; the desktop runner and
// tests set it, everything else reads it.
#include "engine/core/Math.h"

namespace engine {

struct UIScreen {
    // The screen the game's canvases are laid out for, and a headless run's screen. Input scripts
    // give their taps in its units, so a script taps the same buttons at every window size.
    static constexpr Vec2 kReferenceSize{1080, 1920};

    Vec2 size = kReferenceSize;

    // A point of the reference screen (units from its bottom left) on this screen, in pixels from
    // the bottom left: the reference screen stretched over this one, each axis on its own, so a
    // point at the middle or near an edge of the reference screen lands at the middle or near that
    // edge of any screen, where the canvases' anchors put the buttons laid out there.
    Vec2 FromReference(Vec2 referencePoint) const {
        return {referencePoint.x * size.x / kReferenceSize.x, referencePoint.y * size.y / kReferenceSize.y};
    }

    // The current application's screen, created with the default size on first use.
    static UIScreen& Current();
};

}  // namespace engine
