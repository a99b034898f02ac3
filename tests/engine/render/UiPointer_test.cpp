#include <gtest/gtest.h>

#include "engine/render/UiPointer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::render;
using namespace uitest;

namespace {

class UiPointerTest : public ::testing::Test {
protected:
    void SetUp() override {
        UIScreen::Current().size = {800, 600};
        Canvas& canvas = MakeCanvas("HUD");
        // Bottom left: window pixels (20..120, 520..580) from the top left.
        settings = &MakeButton("Settings", canvas.Owner(), {70, 50});
        shop = &MakeButton("Shop", canvas.Owner(), {270, 50});
    }

    Button& MakeButton(const char* name, SceneObject& parent, Vec2 centre) {
        SceneObject& o = MakeRect(name, parent, {0, 0}, {0, 0}, centre, {100, 60});
        o.AddComponent<Image>();
        Button& b = o.AddComponent<Button>();
        // The label takes the ray; the click must still reach the button above it.
        SceneObject& label = MakeRect("Label", o, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        label.AddComponent<Image>();
        return b;
    }

    Application app;
    Button* settings = nullptr;
    Button* shop = nullptr;
    UiPointer pointer;
};

}  // namespace

TEST_F(UiPointerTest, PressAndReleaseOverAButtonClickItOnce) {
    int settingsClicks = 0, shopClicks = 0;
    settings->AddClickListener([&] { ++settingsClicks; });
    shop->AddClickListener([&] { ++shopClicks; });
    EXPECT_TRUE(pointer.Press(app, {30, 530}));
    EXPECT_TRUE(pointer.Pressed());
    pointer.Release(app, {110, 575});  // moved a little, still on the button
    EXPECT_EQ(settingsClicks, 1);
    pointer.Release(app, {110, 575});
    EXPECT_EQ(settingsClicks, 1) << "a second release without a press clicks nothing";
    EXPECT_TRUE(pointer.Tap(app, {270, 550}));
    EXPECT_EQ(shopClicks, 1);
    EXPECT_EQ(settingsClicks, 1);
}

TEST_F(UiPointerTest, APressOnEmptySpaceIsNotTheUis) {
    int clicks = 0;
    settings->AddClickListener([&] { ++clicks; });
    // (70, 50) in the UI's bottom-left coordinates is over the button; in window pixels it is not.
    EXPECT_FALSE(pointer.Press(app, {70, 50}));
    EXPECT_FALSE(pointer.Pressed());
    pointer.Release(app, {70, 550});
    EXPECT_EQ(clicks, 0) << "a release over a button it was not pressed on";
}

TEST_F(UiPointerTest, ReleasingElsewhereCancelsTheClick) {
    int settingsClicks = 0, shopClicks = 0;
    settings->AddClickListener([&] { ++settingsClicks; });
    shop->AddClickListener([&] { ++shopClicks; });
    struct Case {
        const char* where;
        Vec2 release;
    };
    for (Case c : {Case{"empty space", {400, 300}}, Case{"another button", {270, 550}}}) {
        SCOPED_TRACE(c.where);
        EXPECT_TRUE(pointer.Press(app, {70, 550}));
        pointer.Release(app, c.release);
    }
    EXPECT_EQ(settingsClicks, 0);
    EXPECT_EQ(shopClicks, 0);
}

TEST_F(UiPointerTest, AButtonDestroyedWhilePressedIsNotClicked) {
    int clicks = 0;
    settings->AddClickListener([&] { ++clicks; });
    EXPECT_TRUE(pointer.Press(app, {70, 550}));
    SceneObject::Destroy(&settings->Owner());
    app.Tick(1.0f / 60);
    pointer.Release(app, {70, 550});
    EXPECT_EQ(clicks, 0);
}
