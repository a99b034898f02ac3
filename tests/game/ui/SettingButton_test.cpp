/*
 * Checks the settings button of the HUD by its place on the screen, on three screen sizes. The
 * fixture sets the size, builds the UI root and lets the UI manager start. The test then turns the
 * corners of objects into screen rectangles and clicks at their centres, so a button that is off
 * the screen or covered fails as it would for a player.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Resources.h"
#include "engine/task/Routines.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIScreen.h"
#include "game/framework/FrameworkTypes.h"
#include "game/framework/Managers.h"
#include "game/framework/UIManager.h"
#include "game/ui/SettingPanel.h"

namespace {

struct ScreenRect {
    float x0, y0, x1, y1;
    engine::Vec2 Centre() const { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}; }
};

// Where an object of the overlay dialog canvas lies on the screen (bottom-left origin).
ScreenRect OnScreen(engine::SceneObject& object) {
    // Corner 0 is the bottom left and corner 2 the one diagonally opposite, so these two give the
    // whole rectangle.
    auto corners = object.GetComponent<engine::RectTransform>().GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

// Returns the first object with the name and throws if there is none, since a reference cannot
// stand for a missing object.
engine::SceneObject& Find(engine::SceneObject& root, const std::string& name) {
    for (engine::SceneObject* o : root.Descendants(true))
        if (o->Name() == name) return *o;
    throw std::logic_error("no " + name);
}

class SettingButtonTest : public ::testing::TestWithParam<engine::Vec2> {
protected:
    SettingButtonTest() {
        RegisterFrameworkTypes();
        // The size has to be set before the root is created, so that the layout is worked out for
        // the screen under test.
        engine::UIScreen::Current().size = GetParam();
        app.Scenes().LoadEmptyScene("Start");
        root = &engine::Resources::Current().Instantiate("UI/UIRoot");
        engine::StartRoutine(root->GetComponent<UIManager>().Init());
        // Init is a routine, so it gets a frame to go on before the test starts.
        app.Tick(0.02f);
    }
    void Run(float seconds) {
        // Time passes in frames of 0.02 seconds and not in one jump, so half a second is about 25
        // frames.
        for (float t = 0; t < seconds; t += 0.02f) app.Tick(0.02f);
    }

    engine::Application app;
    engine::SceneObject* root = nullptr;
};

}  // namespace

TEST_P(SettingButtonTest, TheHudButtonOpensTheSettingsDialogAndItsCloseButtonShutsIt) {
    engine::Vec2 screen = GetParam();
    ScreenRect button = OnScreen(Find(*root, "btn_setting"));
    // On a 1280 x 720 screen the left edge must lie beyond 960 and the bottom edge above 540,
    // since y grows upwards.
    EXPECT_GT(button.x0, screen.x * 0.75f) << "at the right";
    EXPECT_GT(button.y0, screen.y * 0.75f) << "at the top";
    EXPECT_LE(button.x1, screen.x);
    EXPECT_LE(button.y1, screen.y);
    EXPECT_GE(button.x1 - button.x0, 40) << "big enough for a thumb";

    ASSERT_NE(engine::EventSystem::Current().Click(button.Centre()), nullptr);
    EXPECT_TRUE(Managers::UI().IsListedOpen("SettingPanel"));
    auto* panel = dynamic_cast<SettingPanel*>(Managers::UI().TryGetLoaded("SettingPanel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsShow());
    Run(0.5f);  // the window has scaled in

    // Measured earlier, the window would still be scaled down and could pass these checks while
    // its full size reached over the edge.
    ScreenRect window = OnScreen(*panel->window);
    EXPECT_GE(window.x0, 0);
    EXPECT_GE(window.y0, 0);
    EXPECT_LE(window.x1, screen.x);
    EXPECT_LE(window.y1, screen.y);
    // The dialog's backdrop keeps the HUD button from being pressed through it.
    engine::SceneObject* blocked = engine::EventSystem::Current().RaycastAll(button.Centre()).front().object;
    // The point that opened the dialog is probed again. The first hit is the one on top, and it
    // must now belong to the dialog.
    EXPECT_EQ(blocked->Name(), "Backdrop");

    ASSERT_NE(engine::EventSystem::Current().Click(OnScreen(panel->btn_close->Owner()).Centre()), nullptr);
    Run(0.5f);
    EXPECT_FALSE(Managers::UI().IsListedOpen("SettingPanel"));
    EXPECT_FALSE(panel->IsShow());
}

// One landscape and two portrait screens, with each test named after its size, such as 1280x720.
INSTANTIATE_TEST_SUITE_P(Screens, SettingButtonTest,
                         ::testing::Values(engine::Vec2{1280, 720}, engine::Vec2{720, 1280}, engine::Vec2{1080, 1920}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores. Without
                             // the cast to int the float would be written with a decimal point, as
                             // 1280.000000.
                             return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.y));
                         });
