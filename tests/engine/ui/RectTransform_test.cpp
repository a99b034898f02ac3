/*
 * Builds small UI trees on a simulated screen and checks the geometry that comes out, both ways:
 * from anchors, pivot, anchored position and size delta to world corners, and from screen pixels
 * back to points in a rect. Each test makes an Application, sets the size held by
 * UIScreen::Current(), and hangs rects under a canvas with MakeCanvas and MakeRect. Nothing
 * triggers a layout pass before the corners are read, apart from one explicit SyncLayout, so the
 * getters have to reflect the current tree, screen and canvas scale. The last test covers the
 * scale factor itself.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace uitest;

namespace {

// Compares each component within 1e-3, because the corners come out of float arithmetic; `what`
// names the case and corner in a failure.
void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

}  // namespace

// Screen 1000 x 800 at scale factor 2: the canvas is 500 x 400 units, its bottom-left corner at the
// screen's, one unit two pixels.
TEST(RectTransform, WorldCornersFollowAnchorsPivotAndCanvasScale) {
    // Anchors and pivot are fractions, position and size are canvas units, but the two expected
    // corners are in pixels, which is why they carry the factor 2.
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, position, size;
        Vec3 bottomLeft, topRight;
    };
    // The size delta is added to the span between the anchors. With the margin, the width is 500 -
    // 20 = 480 and the height 400 - 40 = 360 units around the centre (250, 200), so the rect runs
    // from (10, 20) to (490, 380), or (20, 40) to (980, 760) in pixels. In the top band the
    // anchors span y 200 to 400; less 100 leaves a height of 100, and the low pivot sits at 200 +
    // 10, giving 210 to 310 units or 420 to 620 pixels.
    const Case cases[] = {
        {"bottom-left anchor, pivot at corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {20, 40, 0}, {220, 140, 0}},
        {"centre anchor, centred pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {400, 350, 0},
         {600, 450, 0}},
        {"top-right anchor, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {20, 10}, {950, 770, 0}, {990, 790, 0}},
        {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {20, 40, 0}, {980, 760, 0}},
        {"stretched across the top band, pivot low", {0, 0.5f}, {1, 1}, {0.5f, 0}, {0, 10}, {0, -100}, {0, 420, 0},
         {1000, 620, 0}},
    };
    Application app;
    UIScreen::Current().size = {1000, 800};
    Canvas& canvas = MakeCanvas("Canvas");
    canvas.scaleFactor = 2;
    for (const Case& c : cases) {
        SceneObject& o = MakeRect(c.name, canvas.Owner(), c.anchorMin, c.anchorMax, c.position, c.size, c.pivot);
        auto corners = o.GetComponent<RectTransform>().GetWorldCorners();
        // Corners run clockwise from the bottom-left; the two that the case doesn't list are put
        // together from the x of one and the y of the other.
        ExpectNear(corners[0], c.bottomLeft, std::string(c.name) + " bottom-left");
        ExpectNear(corners[1], {c.bottomLeft.x, c.topRight.y, 0}, std::string(c.name) + " top-left");
        ExpectNear(corners[2], c.topRight, std::string(c.name) + " top-right");
        ExpectNear(corners[3], {c.topRight.x, c.bottomLeft.y, 0}, std::string(c.name) + " bottom-right");
    }
}

TEST(RectTransform, NestedRectsFollowAParentResizedLater) {
    Application app;
    UIScreen::Current().size = {1000, 1000};
    Canvas& canvas = MakeCanvas("Canvas");
    SceneObject& panel = MakeRect("panel", canvas.Owner(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
    // Anchor and pivot are both top-right with no offset, so corner 2 of this rect coincides with
    // the panel's top-right: 500 + 200 / 2 = 600 on both axes.
    SceneObject& corner = MakeRect("corner", panel, {1, 1}, {1, 1}, {0, 0}, {20, 20}, {1, 1});
    ExpectNear(corner.GetComponent<RectTransform>().GetWorldCorners()[2], {600, 600, 0}, "before");

    // Only the parent is touched. Around the same centre, 400 x 100 puts its top-right at (500 +
    // 200, 500 + 50), and the child must follow without being set itself.
    panel.GetComponent<RectTransform>().SetSizeDelta({400, 100});
    ExpectNear(corner.GetComponent<RectTransform>().GetWorldCorners()[2], {700, 550, 0}, "after the resize");

    // The canvas centre moves to x = 1000, so the corner lands at 1000 + 200 while y stays at 550.
    UIScreen::Current().size = {2000, 1000};
    ExpectNear(corner.GetComponent<RectTransform>().GetWorldCorners()[2], {1200, 550, 0}, "after the screen grew");
}

TEST(RectTransform, MovedTransformIsReadBackAsAnchoredPosition) {
    Application app;
    UIScreen::Current().size = {1000, 1000};
    Canvas& canvas = MakeCanvas("Canvas");
    SceneObject& o = MakeRect("hand", canvas.Owner(), {0, 0}, {0, 0}, {100, 100}, {50, 50});
    auto& rt = o.GetComponent<RectTransform>();
    // The layout has to reach the transform first, so that the local position read next is the
    // laid-out one and the move is a shift from it.
    rt.SyncLayout();
    // A tween moves the object 30 units right in its parent's space.
    Vec3 local = o.GetTransform().LocalPosition();
    o.GetTransform().SetLocalPosition(local + Vec3{30, 0, 0});
    // The shift has to come back through the anchored position, 100 + 30, rather than be
    // overwritten by the next layout.
    EXPECT_EQ(rt.AnchoredPosition(), (Vec2{130, 100}));
    // MakeRect's default pivot is the centre, so a 50 x 50 rect at (130, 100) starts at (105, 75).
    ExpectNear(rt.GetWorldCorners()[0], {105, 75, 0}, "moved");

    // A position set after the move replaces it completely: the pivot goes to the canvas corner
    // and half the rect hangs outside.
    rt.SetAnchoredPosition({0, 0});
    ExpectNear(rt.GetWorldCorners()[0], {-25, -25, 0}, "set again");
}

TEST(RectTransform, ScreenPointToLocalPointIsRelativeToThePivot) {
    Application app;
    UIScreen::Current().size = {1000, 800};
    Canvas& canvas = MakeCanvas("Canvas");
    canvas.scaleFactor = 2;
    // Units (10, 20) to (110, 70) of the canvas, pivot at its top-right: pixels (20, 40) to (220, 140).
    SceneObject& o = MakeRect("button", canvas.Owner(), {0, 0}, {0, 0}, {110, 70}, {100, 50}, {1, 1});
    auto& rt = o.GetComponent<RectTransform>();

    Vec2 local;
    // Pixel (220, 140) divided by the scale 2 is unit (110, 70), exactly the pivot. Here a null
    // camera selects the overlay mapping.
    ASSERT_TRUE(rt.ScreenPointToLocalPoint({220, 140}, nullptr, local));
    EXPECT_NEAR(local.x, 0, 1e-4f);
    EXPECT_NEAR(local.y, 0, 1e-4f);
    // Pixel (20, 40) is unit (10, 20), and less the pivot that is (-100, -50): local points are in
    // canvas units, not pixels.
    ASSERT_TRUE(rt.ScreenPointToLocalPoint({20, 40}, local));
    EXPECT_NEAR(local.x, -100, 1e-4f);
    EXPECT_NEAR(local.y, -50, 1e-4f);

    EXPECT_TRUE(rt.RectangleContainsScreenPoint({20, 40}, nullptr)) << "edges are inside";
    EXPECT_TRUE(rt.RectangleContainsScreenPoint({120, 90}, nullptr));
    // One pixel beyond the left edge here, and one above the top edge below, are already outside.
    EXPECT_FALSE(rt.RectangleContainsScreenPoint({19, 90}, nullptr));
    EXPECT_FALSE(rt.RectangleContainsScreenPoint({120, 141}, nullptr));
}

// A camera at z = 50 looking back along -Z: screen right is world -X, one pixel 0.01 world units.
TEST(RectTransform, CameraCanvasFacesTheCameraAndMapsScreenPointsThroughIt) {
    Application app;
    UIScreen::Current().size = {1000, 800};
    auto camera = std::make_shared<FakeCamera>(Vec3{0, 0, 50}, Vec3{-1, 0, 0}, Vec3{0, 1, 0}, 0.01f);
    Canvas& canvas = MakeCanvas("Canvas");
    canvas.renderMode = CanvasRenderMode::ScreenSpaceCamera;
    canvas.planeDistance = 10;
    canvas.SetWorldCamera(camera);
    SceneObject& o = MakeRect("cell", canvas.Owner(), {0, 0}, {0, 0}, {100, 100}, {100, 100}, {0, 0});
    auto& rt = o.GetComponent<RectTransform>();

    auto corners = rt.GetWorldCorners();
    // The canvas plane lies 10 in front of the camera, at z = 40. Pixel (100, 100) is 400 left of
    // and 300 below the screen centre, and as screen right is world -X it becomes (4, -3, 40).
    ExpectNear(corners[0], camera->ScreenToWorldPoint({100, 100, 10}), "bottom-left in the world");
    Vec2 topRight = RectTransform::WorldToScreenPoint(camera.get(), corners[2]);
    EXPECT_NEAR(topRight.x, 200, 1e-3f);
    EXPECT_NEAR(topRight.y, 200, 1e-3f);

    Vec2 local;
    // The pivot is the rect's bottom-left at pixel (100, 100) and the scale is 1, so the local
    // point is simply the difference, (50, 25).
    ASSERT_TRUE(rt.ScreenPointToLocalPoint({150, 125}, local)) << "through the canvas's own camera";
    EXPECT_NEAR(local.x, 50, 1e-3f);
    EXPECT_NEAR(local.y, 25, 1e-3f);
    EXPECT_TRUE(rt.RectangleContainsScreenPoint({150, 125}));
    // In the world this rect spans only x 3 to 4 and y -3 to -2, nowhere near (150, 125) when
    // pixels are taken as world coordinates.
    EXPECT_FALSE(rt.RectangleContainsScreenPoint({150, 125}, nullptr)) << "overlay mapping misses it";
}

TEST(Canvas, ScaleWithScreenSizeBlendsWidthAndHeight) {
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    };
    // The width and height ratios are blended on a logarithmic scale. For 2160 x 960 they are 2
    // and 0.5, which cancel to 1 at a match of 0.5, where a plain mean would give 1.25. A match of
    // 0 takes the width ratio alone and 1 the height ratio.
    const Case cases[] = {
        {{1080, 1920}, 0, 1}, {{540, 960}, 0.5f, 0.5f}, {{2160, 1920}, 0, 2}, {{2160, 1920}, 1, 1},
        {{2160, 960}, 0.5f, 1},
    };
    Application app;
    Canvas& canvas = MakeCanvas("Canvas");
    canvas.scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    canvas.referenceResolution = {1080, 1920};
    for (const Case& c : cases) {
        UIScreen::Current().size = c.screen;
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y << " match " << c.match;
        // The canvas rect grows or shrinks against the scale: 2160 pixels at scale 2 are 1080
        // units.
        EXPECT_NEAR(canvas.Owner().GetComponent<RectTransform>().GetRect().width, c.screen.x / c.scale, 1e-2f);
    }
}
