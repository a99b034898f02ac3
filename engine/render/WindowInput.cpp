/*
 * Folds mouse, touch, keyboard and gamepad events into one joystick direction and passes pointer
 * presses to the UI. Handle records the state of each source, and Update picks one source and
 * tells the Joystick only about changes. A press is offered to the UI first; if the UI has nothing
 * under it, it becomes the centre of an on-screen stick that AppendStick draws while held.
 * Directions have y up and points have y down, so y is flipped between them.
 */
#include "engine/render/WindowInput.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/Application.h"

namespace engine::render {

namespace {

// Stands for the mouse among finger ids, so one set of press fields serves both kinds of pointer.
constexpr long long kMouse = -1;

}  // namespace

// With a radius of 100, a drag 50 to the right gives {0.5, 0}, and one of 300 is cut to {1, 0}.
// Only the length is limited; the angle stays.
JoystickDirection WindowInput::DragDirection(Vec2 start, Vec2 current, float radius) {
    if (radius <= 0) return {};
    Vec2 d = (current - start) / radius;
    float len = d.Length();
    if (len > 1) d = d / len;
    return {d.x, -d.y};
}

JoystickDirection WindowInput::StickDirection(float axisX, float axisY) {
    Vec2 d{axisX, -axisY};
    float len = d.Length();
    // Tilt is measured from the edge of the dead zone, so output grows from 0 instead of jumping.
    // Were the dead zone 0.2, a tilt of 0.6 would give (0.6 - 0.2) / 0.8 = 0.5. The cap at 1
    // matters for diagonals, where the raw length can exceed 1.
    if (len <= kDeadZone) return {};
    float scaled = std::min(1.0f, (len - kDeadZone) / (1 - kDeadZone));
    d = d / len * scaled;
    return {d.x, d.y};
}

void WindowInput::Handle(Application& app, const SDL_Event& e, float pixelScale, int width, int height) {
    // Kept because Update needs the height for the stick radius and is not given it.
    height_ = height;
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            bool down = e.type == SDL_KEYDOWN;
            switch (e.key.keysym.scancode) {
                case SDL_SCANCODE_W: case SDL_SCANCODE_UP: keyUp_ = down; break;
                case SDL_SCANCODE_S: case SDL_SCANCODE_DOWN: keyDown_ = down; break;
                case SDL_SCANCODE_A: case SDL_SCANCODE_LEFT: keyLeft_ = down; break;
                case SDL_SCANCODE_D: case SDL_SCANCODE_RIGHT: keyRight_ = down; break;
                default: break;
            }
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            // The axis runs from -32768 to 32767, so v can fall just below -1; StickDirection caps
            // the length.
            float v = static_cast<float>(e.caxis.value) / 32767.0f;
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) padX_ = v;
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) padY_ = v;
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED:
            // A removed pad sends no more axis events, so without this its last tilt would go on
            // steering.
            padX_ = padY_ = 0;
            break;
        // Touches also arrive as synthesised mouse events; those are left to the finger events.
        case SDL_MOUSEBUTTONDOWN:
            // Mouse events come in window units; pixelScale turns them into the pixels the UI and
            // the stick work in. At a scale of 2, (100, 50) becomes (200, 100).
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                Press(app, Vec2{static_cast<float>(e.button.x), static_cast<float>(e.button.y)} * pixelScale, kMouse);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                Move(Vec2{static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)} * pixelScale, kMouse);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                Release(app, Vec2{static_cast<float>(e.button.x), static_cast<float>(e.button.y)} * pixelScale, kMouse);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives finger positions as fractions of the window, so 0.25 across a width of
            // 1280 is pixel 320.
            Vec2 p{e.tfinger.x * static_cast<float>(width), e.tfinger.y * static_cast<float>(height)};
            auto id = static_cast<long long>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) Press(app, p, id);
            else if (e.type == SDL_FINGERMOTION) Move(p, id);
            else Release(app, p, id);
            break;
        }
        default:
            break;
    }
}

void WindowInput::Press(Application& app, Vec2 point, long long pointerId) {
    // A second pointer is dropped for its whole life: its id is not stored, so its moves and
    // release match nothing below.
    if (uiHeld_ || stickHeld_) return;  // one pointer at a time drives the game
    if (pointer_.Press(app, point)) {
        uiHeld_ = true;
        uiPointerId_ = pointerId;
        return;
    }
    stickHeld_ = true;
    stickPointerId_ = pointerId;
    stickStart_ = stickNow_ = point;
}

void WindowInput::Move(Vec2 point, long long pointerId) {
    // Moves of a pointer the UI holds are ignored, as a click depends only on where it is pressed
    // and released.
    if (stickHeld_ && pointerId == stickPointerId_) stickNow_ = point;
}

void WindowInput::Release(Application& app, Vec2 point, long long pointerId) {
    if (uiHeld_ && pointerId == uiPointerId_) {
        uiHeld_ = false;
        pointer_.Release(app, point);
    } else if (stickHeld_ && pointerId == stickPointerId_) {
        stickHeld_ = false;
    }
}

void WindowInput::Update(Application& app) {
    JoystickDirection d;
    bool active = true;
    bool keys = keyUp_ || keyDown_ || keyLeft_ || keyRight_;
    JoystickDirection pad = StickDirection(padX_, padY_);
    // A held stick beats the keys, and the keys beat the pad. A stick held without moving still
    // counts as active, so it keeps the other two out.
    if (stickHeld_) {
        d = DragDirection(stickStart_, stickNow_, StickRadius(height_));
    } else if (keys) {
        Vec2 k{static_cast<float>(keyRight_) - static_cast<float>(keyLeft_),
               static_cast<float>(keyUp_) - static_cast<float>(keyDown_)};
        // Keeps diagonals as long as straight moves: right and up give about {0.71, 0.71}, not {1,
        // 1}.
        k = k.Normalized();
        d = {k.x, k.y};
    } else if (pad.x != 0 || pad.y != 0) {
        d = pad;
    } else {
        active = false;
    }
    Joystick& joystick = app.GetOrAddService<Joystick>();
    // The driving_ test sends the first direction of a new drive even when it equals last_. While
    // nothing here is active, the Joystick is released once and then left alone.
    if (active && (!driving_ || !(d == last_))) joystick.Set(d);
    if (!active && driving_) joystick.Release();
    driving_ = active;
    last_ = d;
}

void WindowInput::AppendStick(DrawList2D& out, int height) const {
    if (!stickHeld_) return;
    const float radius = StickRadius(height);
    JoystickDirection d = DragDirection(stickStart_, stickNow_, radius);
    // The direction is flipped back to y down here. Its length is at most 1, so the knob's centre
    // never leaves the outer edge of the ring.
    Vec2 knob = stickStart_ + Vec2{d.x, -d.y} * radius;
    // The ring as a band of quads, the knob as a filled disc.
    const int segments = 32;
    const uint32_t ringColor = PackColor({1, 1, 1, 0.55f});
    const uint32_t knobColor = PackColor({1, 1, 1, 0.85f});
    auto at = [](Vec2 c, float r, int i) {
        float a = 2 * kPi * static_cast<float>(i) / segments;
        return Vec2{c.x + r * std::cos(a), c.y + r * std::sin(a)};
    };
    // At the last step i + 1 is 32, a full turn, which closes the ring onto its first point.
    for (int i = 0; i < segments; ++i) {
        Vec2 o0 = at(stickStart_, radius, i), o1 = at(stickStart_, radius, i + 1);
        Vec2 i0 = at(stickStart_, radius * 0.86f, i), i1 = at(stickStart_, radius * 0.86f, i + 1);
        Vertex2D ring[4] = {{o0.x, o0.y, 0, 0, ringColor}, {o1.x, o1.y, 0, 0, ringColor},
                            {i1.x, i1.y, 0, 0, ringColor}, {i0.x, i0.y, 0, 0, ringColor}};
        out.AddQuad(TextureKind::White, "", ring);
    }
    // Each quad is the centre and three rim points, covering two segments, so 16 quads fill the
    // disc. The step of 2 needs an even segment count, or the last quad would overlap the first.
    for (int i = 0; i < segments; i += 2) {
        Vec2 a = at(knob, radius * 0.42f, i), b = at(knob, radius * 0.42f, i + 1), c = at(knob, radius * 0.42f, i + 2);
        Vertex2D disc[4] = {{knob.x, knob.y, 0, 0, knobColor}, {a.x, a.y, 0, 0, knobColor},
                            {b.x, b.y, 0, 0, knobColor}, {c.x, c.y, 0, 0, knobColor}};
        out.AddQuad(TextureKind::White, "", disc);
    }
}

}  // namespace engine::render
