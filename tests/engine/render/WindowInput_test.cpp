/*
 * Feeds hand-made SDL events to WindowInput and reads the outcome from the application's Joystick
 * service, the quit flag and the drawn stick. Keys, a mouse drag and a gamepad stick all end in
 * the same joystick, whose y axis points forward, while SDL's mouse and stick y values grow
 * downward. Events are handled first and take effect on the joystick by the Update that follows,
 * as in one frame. Held keys and axis positions carry over from one feed to the next, so a test
 * has to let go of what it pressed.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/device/Joystick.h"
#include "engine/render/WindowInput.h"

using namespace engine;
using namespace engine::render;

namespace {

constexpr int kWidth = 400, kHeight = 800;

SDL_Event Key(SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    return e;
}

// SDL_Event is a union, so the coordinates must go into the member that matches the type: motion
// for moves, button for presses and releases.
SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// Takes -1..1 and scales it to SDL's signed 16-bit range: 0.1 becomes 3276 and -1 becomes -32767.
SDL_Event Axis(SDL_GameControllerAxis axis, float value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = static_cast<Sint16>(value * 32767);
    return e;
}

class WindowInputTest : public ::testing::Test {
protected:
    // Plays one frame: all the events first, then a single Update. An empty list still runs the
    // Update, which is how a frame without input is made.
    void Feed(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& e : events) input_.Handle(app_, e, 1.0f, kWidth, kHeight);
        input_.Update(app_);
    }
    Joystick& Stick() { return app_.GetOrAddService<Joystick>(); }

    Application app_;
    WindowInput input_;
};

}  // namespace

TEST_F(WindowInputTest, KeysPointTheJoystickWithUpAsForward) {
    struct Case {
        SDL_Scancode key;
        JoystickDirection direction;
    };
    for (Case c : {Case{SDL_SCANCODE_W, {0, 1}}, Case{SDL_SCANCODE_UP, {0, 1}}, Case{SDL_SCANCODE_S, {0, -1}},
                   Case{SDL_SCANCODE_LEFT, {-1, 0}}, Case{SDL_SCANCODE_D, {1, 0}}}) {
        Feed({Key(c.key, true)});
        EXPECT_TRUE(Stick().IsTouched());
        EXPECT_EQ(Stick().Direction(), c.direction) << SDL_GetScancodeName(c.key);
        Feed({Key(c.key, false)});
        EXPECT_FALSE(Stick().IsTouched()) << "let go with the key";
    }
    // The loop released each key it pressed, so only these two are held. Up plus right is (1, 1),
    // and scaling it to length 1 gives 1 / sqrt(2) = 0.7071 on each axis.
    Feed({Key(SDL_SCANCODE_W, true), Key(SDL_SCANCODE_D, true)});
    EXPECT_NEAR(Stick().Direction().x, 0.7071f, 1e-4f) << "diagonals are no faster";
    EXPECT_NEAR(Stick().Direction().y, 0.7071f, 1e-4f);
}

TEST_F(WindowInputTest, APressAnywhereStartsAStickThatTheDragPoints) {
    Feed({Mouse(SDL_MOUSEBUTTONDOWN, 200, 500)});
    EXPECT_TRUE(Stick().IsTouched()) << "a touch counts before the drag";
    EXPECT_EQ(Stick().Direction(), (JoystickDirection{0, 0}));

    // The pointer moves 200 pixels up, well past the ring's radius of 0.09 * 800 = 72, so the
    // direction reaches its cap.
    Feed({Mouse(SDL_MOUSEMOTION, 200, 300)});
    EXPECT_NEAR(Stick().Direction().y, 1, 1e-5f) << "dragging up the screen walks forward, capped at 1";
    EXPECT_NEAR(Stick().Direction().x, 0, 1e-5f);

    DrawList2D drawn;
    input_.AppendStick(drawn, kHeight);
    ASSERT_FALSE(drawn.vertices.empty());
    // The first vertex lies on the right edge of the ring: x = 200 + 72 = 272, level with the
    // press at y = 500. The ring stays there although the pointer is now at y = 300.
    EXPECT_NEAR(drawn.vertices[0].x, 200 + 0.09f * kHeight, 0.5f) << "the ring sits where the press began";
    EXPECT_NEAR(drawn.vertices[0].y, 500, 0.5f);

    Feed({Mouse(SDL_MOUSEBUTTONUP, 200, 300)});
    EXPECT_FALSE(Stick().IsTouched());
    drawn.Clear();
    input_.AppendStick(drawn, kHeight);
    EXPECT_TRUE(drawn.vertices.empty()) << "nothing drawn once let go";
}

TEST_F(WindowInputTest, TheGamepadsLeftStickHasADeadZone) {
    // Both axes are off centre together, a length of about 0.14, and that still has to count as
    // rest.
    Feed({Axis(SDL_CONTROLLER_AXIS_LEFTX, 0.1f), Axis(SDL_CONTROLLER_AXIS_LEFTY, -0.1f)});
    EXPECT_FALSE(Stick().IsTouched()) << "a resting stick's drift does not walk";
    // X is sent back to 0 explicitly, since an axis keeps its last value until another event
    // changes it.
    Feed({Axis(SDL_CONTROLLER_AXIS_LEFTX, 0), Axis(SDL_CONTROLLER_AXIS_LEFTY, -1)});
    EXPECT_NEAR(Stick().Direction().y, 1, 1e-3f) << "stick pushed away (axis up) walks forward";
    Feed({Axis(SDL_CONTROLLER_AXIS_LEFTY, 0)});
    EXPECT_FALSE(Stick().IsTouched());
}

// An input script sets the joystick from inside the frame; the window must not undo it while no
// device input changes.
TEST_F(WindowInputTest, TheJoystickIsLeftAloneWhileNoInputChanges) {
    // This first empty frame comes before Set, so that the frames after it have an unchanged input
    // state to compare with.
    Feed({});
    Stick().Set({0.5f, 0.5f});
    Feed({});
    Feed({});
    EXPECT_TRUE(Stick().IsTouched());
    EXPECT_EQ(Stick().Direction(), (JoystickDirection{0.5f, 0.5f}));
}

TEST_F(WindowInputTest, ClosingTheWindowAsksToQuit) {
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    EXPECT_FALSE(input_.QuitRequested());
    Feed({close});
    EXPECT_TRUE(input_.QuitRequested());
}
