/*
 * Checks the camera's conversions between world, viewport and screen, and the choice of the main
 * camera. The projection tests first send points out and back through a tilted camera in both lens
 * modes, then compare a simple camera with values worked out by hand; in the results z carries the
 * depth. The last test follows one tagged and one untagged camera through selection, deactivation
 * and destruction.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/camera/Camera.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"

using namespace engine;

namespace {

void ExpectVec(Vec3 actual, Vec3 expected, float eps = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

// Tilted, turned and moved off the origin, so a mix-up of axes or signs would not cancel out in
// the round trip.
Camera& MakeCamera(bool orthographic) {
    SceneObject& o = SceneObject::Create("camera");
    o.GetTransform().SetPosition({3, 20, -12});
    o.GetTransform().SetEulerAngles({50, 30, 0});
    Camera& c = o.AddComponent<Camera>();
    c.orthographic = orthographic;
    c.orthographicSize = 11;
    c.fieldOfView = 40;
    c.pixelWidth = 1080;
    c.pixelHeight = 1920;
    return c;
}

}  // namespace

TEST(CameraProjection, WorldViewportAndScreenRoundTripInBothModes) {
    Application app;
    const Vec3 points[] = {{0, 0, 0}, {5, 1, 4}, {-7, 3, 10}, {2, -1, -3}};
    for (bool orthographic : {true, false}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Camera& c = MakeCamera(orthographic);
        for (Vec3 p : points) {
            Vec3 viewport = c.WorldToViewportPoint(p);
            EXPECT_GT(viewport.z, 0) << "every point lies in front of the camera";
            // The depth in viewport.z is what makes the way back possible, as x and y alone
            // describe a whole line of points.
            ExpectVec(c.ViewportToWorldPoint(viewport), p);
            Vec3 screen = c.WorldToScreenPoint(p);
            ExpectVec(c.ScreenToWorldPoint(screen), p);
            // Tolerances follow the units: viewport values run from 0 to 1 across the picture,
            // screen values up to 1920 pixels.
            ExpectVec(c.ScreenToViewportPoint(screen), viewport, 1e-5f);
            ExpectVec(c.ViewportToScreenPoint(viewport), screen, 1e-2f);
        }
    }
}

TEST(CameraProjection, KnownPointsLandWhereTheLensPutsThem) {
    Application app;
    SceneObject& o = SceneObject::Create("camera");
    Camera& c = o.AddComponent<Camera>();
    c.SetAspect(2);
    c.pixelWidth = 200;
    c.pixelHeight = 100;

    c.orthographic = true;
    c.orthographicSize = 5;
    ExpectVec(c.WorldToViewportPoint({0, 0, 7}), {0.5f, 0.5f, 7});
    ExpectVec(c.WorldToViewportPoint({10, 5, 1}), {1, 1, 1});  // half width is size × aspect
    ExpectVec(c.WorldToScreenPoint({-10, -5, 1}), {0, 0, 1});

    c.orthographic = false;
    c.fieldOfView = 90;  // half height equals the depth
    // At depth 4 the half height is 4, so y = 2 lies at 0.5 + 2 / 8 = 0.75. The half width is 4 ×
    // 2 = 8, which puts x = 8 on the right edge.
    ExpectVec(c.WorldToViewportPoint({0, 2, 4}), {0.5f, 0.75f, 4});
    ExpectVec(c.WorldToViewportPoint({8, 0, 4}), {1, 0.5f, 4});
    // The reverse at depth 2: half height 2 and half width 4, so the top left corner is {-4, 2}.
    ExpectVec(c.ViewportToWorldPoint({0, 1, 2}), {-4, 2, 2});

    // The camera looks along its own forward axis: turned to face +X, a point on +X is centred.
    o.GetTransform().SetEulerAngles({0, 90, 0});
    ExpectVec(c.WorldToViewportPoint({6, 0, 0}), {0.5f, 0.5f, 6});
}

TEST(CameraMain, TaggedCameraUnlessOneIsSetAndNoneAfterDestroy) {
    Application app;
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_THROW(Camera::GetMain(), std::logic_error);

    SceneObject& tagged = SceneObject::Create("Main Camera");
    tagged.SetTag("MainCamera");
    Camera& main = tagged.AddComponent<Camera>();
    SceneObject& other = SceneObject::Create("UI Camera");
    Camera& ui = other.AddComponent<Camera>();
    // The second camera has no tag and is not considered until SetMain names it.
    EXPECT_EQ(Camera::Main(), &main);

    Camera::SetMain(&ui);
    EXPECT_EQ(&Camera::GetMain(), &ui);
    other.SetActive(false);
    EXPECT_EQ(Camera::Main(), &main) << "an inactive chosen camera falls back to the tag";
    other.SetActive(true);
    // Null clears the choice, and the tag decides again.
    Camera::SetMain(nullptr);
    EXPECT_EQ(Camera::Main(), &main);

    main.SetEnabled(false);
    // The untagged camera is active at this point, yet it does not stand in for the disabled one.
    EXPECT_EQ(Camera::Main(), nullptr);
    main.SetEnabled(true);
    SceneObject::Destroy(&tagged);
    // The lookup is checked after a tick has followed Destroy; main and tagged must not be used
    // from here on.
    app.Tick(0.02f);
    EXPECT_EQ(Camera::Main(), nullptr);
}
