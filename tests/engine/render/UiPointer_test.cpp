/*
 * Drives UiPointer with screen points and counts the clicks that reach the buttons. Window points
 * have y growing down from the top left, while the layout has y growing up from the bottom left,
 * so the expected hits depend on that flip. The fixture lays out two buttons on an 800 by 600
 * screen for the press and release rules. The last test builds its own scaled canvas and taps in
 * reference coordinates on several screen sizes, setting UIScreen::Current() before each round of
 * taps.
 */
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
    // The fixture's members are constructed before this runs, so app already exists when the
    // screen size and the canvas are set up.
    void SetUp() override {
        UIScreen::Current().size = {800, 600};
        Canvas& canvas = MakeCanvas("HUD");
        // Bottom left: window pixels (20..120, 520..580) from the top left.
        settings = &MakeButton("Settings", canvas.Owner(), {70, 50});
        // Covers window pixels x 220..320 and y 520..580: centre (270, 50), half of 100 by 60 to
        // each side, and y turned over as 600 - y.
        shop = &MakeButton("Shop", canvas.Owner(), {270, 50});
    }

    Button& MakeButton(const char* name, SceneObject& parent, Vec2 centre) {
        SceneObject& o = MakeRect(name, parent, {0, 0}, {0, 0}, centre, {100, 60});
        o.AddComponent<Image>();
        Button& b = o.AddComponent<Button>();
        // The label takes the ray; the click must still reach the button above it.
        SceneObject& label = MakeRect("Label", o, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        // Anchors (0, 0) and (1, 1) with zero extra size stretch the label over the whole button,
        // so a press on the button meets the label's image wherever it lands.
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
    // One pointer serves both cases, so the second press also shows that a cancelled press does
    // not block the next one. The counters are read after the loop, and zero covers both releases.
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
    // The press is still open at this point. A frame runs before the release, and settings is not
    // used again because its owner has been destroyed.
    SceneObject::Destroy(&settings->Owner());
    app.Tick(1.0f / 60);
    pointer.Release(app, {70, 550});
    EXPECT_EQ(clicks, 0);
}

// A script's tap is a point of the reference screen: on every portrait screen it lands on the button
// laid out there, whether the button is anchored at the middle or at a corner of a canvas that scales
// with the screen.
TEST(UiPointerReferenceTap, LandsOnTheButtonLaidOutAtThatPointOnEveryScreen) {
    Application app;
    Canvas& canvas = uitest::MakeCanvas("HUD");
    canvas.scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    canvas.referenceResolution = UIScreen::kReferenceSize;
    canvas.matchWidthOrHeight = 0.5f;
    struct Target {
        const char* name;
        Vec2 anchor, position, size, referencePoint;
        int clicks = 0;
    };
    // referencePoint is the anchor's place on a 1080 by 1920 screen plus the position, with y
    // upward: top right gives (1080 - 100, 1920 - 100) = (980, 1820).
    Target targets[] = {
        {"middle", {0.5f, 0.5f}, {0, 0}, {300, 120}, {540, 960}},
        {"top right", {1, 1}, {-100, -100}, {150, 150}, {980, 1820}},
        {"bottom left", {0, 0}, {120, 120}, {160, 160}, {120, 120}},
    };
    for (Target& t : targets) {
        SceneObject& o = uitest::MakeRect(t.name, canvas.Owner(), t.anchor, t.anchor, t.position, t.size);
        o.AddComponent<Image>();
        // t refers to the array element, not to a copy made by the loop, so the listener can keep
        // counting into it after this loop ends.
        o.AddComponent<Button>().AddClickListener([&t] { ++t.clicks; });
    }
    UiPointer pointer;
    // 405x720 and 720x1280 keep the 9:16 shape. 540x1170 does not: its width is 0.5 of the
    // reference and its height about 0.61, so the corner buttons cannot all be found with one
    // common factor.
    for (Vec2 screen : {Vec2{1080, 1920}, Vec2{405, 720}, Vec2{540, 1170}, Vec2{720, 1280}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(screen.x)) + "x" + std::to_string(static_cast<int>(screen.y)));
        UIScreen::Current().size = screen;
        for (Target& t : targets) {
            SCOPED_TRACE(t.name);
            // Clearing every counter lets the check below demand one click on the tapped button
            // and none on the others.
            for (Target& u : targets) u.clicks = 0;
            EXPECT_TRUE(pointer.TapAtReference(app, t.referencePoint));
            for (const Target& u : targets) EXPECT_EQ(u.clicks, &u == &t ? 1 : 0) << u.name;
        }
        // The middle button ends at y = 960 + 60 = 1020 and the top right one starts at 1820 - 75
        // = 1745, so 1500 falls in the gap.
        EXPECT_FALSE(pointer.TapAtReference(app, {540, 1500})) << "between the buttons nothing is hit";
    }
}
