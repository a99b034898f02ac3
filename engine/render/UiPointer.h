#pragma once
// The player's pointer on the UI: a press over a raycast target, then a release over the same
// click target, clicks it. Points are window pixels from the top left; the UI's screen points run
// from the bottom left of the UI screen.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Application;
class SceneObject;
}  // namespace engine

namespace engine::render {

class UiPointer {
public:
    // True when a raycast target lies under the point (the press is the UI's, not the joystick's).
    bool Press(engine::Application& app, Vec2 screenPixelsTopLeft);
    // Clicks the pressed target when the point is still over it; ends the press either way.
    void Release(engine::Application& app, Vec2 screenPixelsTopLeft);
    // A press and release at one point.
    bool Tap(engine::Application& app, Vec2 screenPixelsTopLeft);
    // A tap as an input script gives it: a point of the reference screen (UIScreen::kReferenceSize,
    // units from its bottom left), stretched onto the current UI screen.
    bool TapAtReference(engine::Application& app, Vec2 referencePoint);

    bool Pressed() const { return pressed_; }

private:
    bool pressed_ = false;
    Ref<SceneObject> hit_;
    Ref<SceneObject> clickTarget_;
};

}  // namespace engine::render
