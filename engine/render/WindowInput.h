#pragma once
// The window's input as the game reads it: WASD and the arrow keys, a gamepad's left stick and a
// press-and-drag on-screen joystick all give the one joystick direction (up is forward, world +Z).
// A press goes to the UI first; only a press the UI does not take starts the on-screen joystick,
// drawn where the press began. The joystick service is only touched when the input changes, so an
// input script played into the same run keeps its moves.
#include "engine/core/Math.h"
#include "engine/device/Joystick.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/UiPointer.h"

union SDL_Event;

namespace engine {
class Application;
}

namespace engine::render {

class WindowInput {
public:
    static constexpr float kDeadZone = 0.2f;  // of the gamepad stick's travel

    // `pixelScale` turns window coordinates into drawable pixels (above 1 on high-density screens);
    // `width` × `height` is the drawable size.
    void Handle(engine::Application& app, const SDL_Event& event, float pixelScale, int width, int height);
    // Once per frame after the events: the joystick takes the combined direction when it changed.
    void Update(engine::Application& app);
    // The on-screen joystick while it is held: a ring where the press began and the knob.
    void AppendStick(DrawList2D& out, int height) const;

    bool QuitRequested() const { return quit_; }
    UiPointer& Pointer() { return pointer_; }

    // Drag `current - start` (pixels, y down) over a stick of `radius` pixels, length at most 1.
    static JoystickDirection DragDirection(Vec2 start, Vec2 current, float radius);
    // A stick's axes (-1..1, y down) with the dead zone cut out and the rest rescaled to 0..1.
    static JoystickDirection StickDirection(float axisX, float axisY);

private:
    void Press(engine::Application& app, Vec2 point, long long pointerId);
    void Move(Vec2 point, long long pointerId);
    void Release(engine::Application& app, Vec2 point, long long pointerId);
    static float StickRadius(int height) { return 0.09f * static_cast<float>(height); }

    UiPointer pointer_;
    bool quit_ = false;
    int height_ = 720;
    // The pointer holding the UI or the on-screen joystick (mouse: -1, touches: their finger id).
    long long uiPointerId_ = 0;
    bool uiHeld_ = false;
    long long stickPointerId_ = 0;
    bool stickHeld_ = false;
    Vec2 stickStart_, stickNow_;
    bool keyUp_ = false, keyDown_ = false, keyLeft_ = false, keyRight_ = false;
    float padX_ = 0, padY_ = 0;
    bool driving_ = false;
    JoystickDirection last_;
};

}  // namespace engine::render
