/*
 * Checks that a world-space canvas keeps the place and scale given to its transform while its
 * children are still laid out in canvas units, and that pointer raycasts pass it by. The last test
 * uses an ordinary canvas and covers how a Slider drives the anchors of its fill rect.
 */
#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace uitest;

TEST(WorldSpaceCanvas, KeepsItsOwnTransformAndSize) {
    Application app;
    UIScreen::Current().size = {1000, 1000};
    SceneObject& station = SceneObject::Create("Station");
    station.GetTransform().SetPosition({5, 0, 3});
    Canvas& label = MakeCanvas("Label", 0, &station);
    label.renderMode = CanvasRenderMode::WorldSpace;
    label.GetTransform().SetLocalPosition({0, 2, 0});
    label.GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
    auto& rect = label.GetComponent<RectTransform>();
    rect.SetSizeDelta({200, 100});
    SceneObject& right = MakeRect("Right", label.Owner(), {1, 0.5f}, {1, 0.5f}, {0, 0}, {20, 20});

    // The rect is expressed around the pivot in the middle, so 200 x 100 starts at (-100, -50);
    // the canvas size comes from the size delta, not from the 1000 x 1000 screen.
    EXPECT_EQ(rect.SyncLayout(), (UIRect{-100, -50, 200, 100}));
    EXPECT_EQ(label.GetTransform().Position(), (Vec3{5, 2, 3})) << "the layout must not move it to the screen";
    EXPECT_EQ(label.GetTransform().LocalScale(), (Vec3{0.01f, 0.01f, 0.01f}));
    // The child is centred on the canvas's right edge, 100 units out, and is 20 wide, so its
    // bottom-left is at unit (90, -10). Scaled by 0.01 and added to (5, 2) that is (5.9, 1.9).
    Vec3 p = right.GetComponent<RectTransform>().GetWorldCorners()[0];
    EXPECT_NEAR(p.x, 5 + (100 - 10) * 0.01f, 1e-5);
    EXPECT_NEAR(p.y, 2 - 10 * 0.01f, 1e-5);
    EXPECT_TRUE(right.TryGetComponentInParent<Canvas>()->IsWorldSpace());
}

TEST(WorldSpaceCanvas, IsNotHitByThePointer) {
    Application app;
    UIScreen::Current().size = {1000, 1000};
    // Placed so that, were it read as an overlay, it would cover the point.
    Canvas& label = MakeCanvas("Label");
    label.renderMode = CanvasRenderMode::WorldSpace;
    label.GetTransform().SetPosition({500, 500, 0});
    label.GetComponent<RectTransform>().SetSizeDelta({400, 400});
    label.Owner().AddComponent<Image>();
    EXPECT_TRUE(EventSystem::Current().RaycastAll({500, 500}).empty());
    // Only the render mode changes, and the same image is now hit, so the empty result above came
    // from the mode and not from the setup.
    label.renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    EXPECT_EQ(EventSystem::Current().RaycastAll({500, 500}).size(), 1u);
}

TEST(SliderFill, TheFillRectFollowsTheValue) {
    Application app;
    Canvas& canvas = MakeCanvas("HUD");
    SceneObject& bar = MakeRect("Bar", canvas.Owner(), {0, 0}, {1, 0}, {0, 0}, {0, 20});
    // Both x anchors start at 0.3, a value no case expects, so the checks show that the slider
    // writes both of them.
    SceneObject& fill = MakeRect("Fill", bar, {0.3f, 0}, {0.3f, 1}, {0, 0}, {0, 0});
    auto& slider = bar.AddComponent<Slider>();
    slider.fillRect = &fill.GetComponent<RectTransform>();
    slider.SetRange(10, 20);
    auto& r = fill.GetComponent<RectTransform>();
    struct Case {
        void (*set)(Slider&);
        float right;
    };
    // The cases run in order on one slider, each starting from the value left before. 15 in 10..20
    // is half way; 12.5 is a quarter, and the fill must move even without a notice; 99 is clamped
    // to 20. The last case changes only the range and relies on that 20.
    const Case cases[] = {
        {[](Slider& s) { s.SetValue(15); }, 0.5f},
        {[](Slider& s) { s.SetValueWithoutNotify(12.5f); }, 0.25f},
        {[](Slider& s) { s.SetValue(99); }, 1},
        {[](Slider& s) { s.SetRange(0, 40); }, 0.5f},  // 20 of 0..40
    };
    for (const Case& c : cases) {
        c.set(slider);
        EXPECT_FLOAT_EQ(r.AnchorMax().x, c.right);
        EXPECT_FLOAT_EQ(r.AnchorMin().x, 0);
        EXPECT_FLOAT_EQ(r.AnchorMax().y, 1) << "the other axis is left alone";
    }
}
