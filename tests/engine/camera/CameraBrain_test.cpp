/*
 * Checks which virtual camera the brain picks and how it moves the real camera there. Shot creates
 * candidates with a priority, Frames advances the application, and the brain then writes position,
 * rotation and lens size into the camera object that the tests read. Blends last one second with
 * linear easing, so the expected values follow from counting frames: eight make a full blend, four
 * make half.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// An eighth of a second is exact in binary, so frame times add up without rounding: 4 frames are
// 0.5 s and 8 are 1 s.
constexpr float kFrame = 0.125f;

void ExpectVec(Vec3 actual, Vec3 expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

// The application is declared first because members are initialised in that order: it must exist
// before the scene objects below it are created, and the camera object before its components.
class CameraBrainTest : public ::testing::Test {
protected:
    CameraBrainTest() {
        cameraObject.SetTag("MainCamera");
        camera.orthographic = true;
        brain.defaultBlendTime = 1;
        brain.blendEase = Ease::Linear;
    }
    // The shot competes as soon as it exists, so tests that want it to wait give it a priority
    // below the current one.
    VirtualCamera& Shot(const char* name, Vec3 at, int priority, Vec3 euler = {}) {
        SceneObject& o = SceneObject::Create(name);
        o.GetTransform().SetPosition(at);
        o.GetTransform().SetEulerAngles(euler);
        VirtualCamera& v = o.AddComponent<VirtualCamera>();
        v.SetPriority(priority);
        return v;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.Tick(kFrame);
    }
    Vec3 Position() const { return cameraObject.GetTransform().Position(); }

    Application app;
    SceneObject& cameraObject = SceneObject::Create("Main Camera");
    Camera& camera = cameraObject.AddComponent<Camera>();
    CameraBrain& brain = cameraObject.AddComponent<CameraBrain>();
};

}  // namespace

TEST_F(CameraBrainTest, FirstShotCutsThenAHigherPriorityBlendsIn) {
    VirtualCamera& main = Shot("main", {0, 10, -10}, 10);
    VirtualCamera& focus = Shot("focus", {8, 10, -10}, 0, {0, 90, 0});
    Frames(1);
    ExpectVec(Position(), {0, 10, -10});
    EXPECT_EQ(brain.ActiveVirtualCamera(), &main);
    EXPECT_FALSE(brain.IsBlending());

    focus.SetPriority(100);
    Frames(4);  // the switch frame counts as the first of the blend
    EXPECT_EQ(brain.ActiveVirtualCamera(), &focus);
    EXPECT_TRUE(brain.IsBlending());
    // Four of eight frames: x is halfway from 0 to 8 and the heading halfway from 0 to 90.
    EXPECT_FLOAT_EQ(brain.BlendProgress(), 0.5f);
    ExpectVec(Position(), {4, 10, -10});
    EXPECT_NEAR(Quat::Angle(cameraObject.GetTransform().Rotation(), Quat::Euler(0, 45, 0)), 0, 0.05f);

    Frames(4);
    EXPECT_FALSE(brain.IsBlending());
    ExpectVec(Position(), {8, 10, -10});
    EXPECT_NEAR(Quat::Angle(cameraObject.GetTransform().Rotation(), Quat::Euler(0, 90, 0)), 0, 0.05f);

    // Dropping below main's 10 hands the view back, and that switch blends as well, so it needs
    // the full eight frames.
    focus.SetPriority(0);
    Frames(8);
    EXPECT_EQ(brain.ActiveVirtualCamera(), &main);
    ExpectVec(Position(), {0, 10, -10});
}

TEST_F(CameraBrainTest, BlendEndsOnAMovingFollowTargetPlusOffset) {
    Shot("main", {0, 0, 0}, 10);
    SceneObject& target = SceneObject::Create("[TUTORIAL CAMERA TARGET]");
    VirtualCamera& tutorial = Shot("tutorial", {}, 0);
    tutorial.SetFollow(&target);
    tutorial.followOffset = {0, 10, -10};
    Frames(1);

    tutorial.SetPriority(100);
    // The target moves before each tick, so the shot must use this frame's position. Eight frames
    // finish the blend and four more follow the target: x ends at 12, where a lag of one frame
    // would give 11.
    for (int i = 0; i < 12; ++i) {
        target.GetTransform().Translate({1, 0, 0});
        app.Tick(kFrame);
    }
    EXPECT_FALSE(brain.IsBlending());
    ExpectVec(Position(), {12, 10, -10});
    ExpectVec(tutorial.GetTransform().Position(), {12, 10, -10});  // the shot's own object moves with it
}

TEST_F(CameraBrainTest, LookAtTurnsTheShotTowardsItsTarget) {
    SceneObject& spot = SceneObject::Create("spot");
    // Seen from the shot at {0, 0, 5} the spot lies straight along +X, a heading of 90. As the
    // first shot it cuts, so one frame is enough.
    spot.GetTransform().SetPosition({10, 0, 5});
    VirtualCamera& aim = Shot("aim", {0, 0, 5}, 120);
    aim.SetLookAt(&spot);
    Frames(1);
    EXPECT_NEAR(Quat::Angle(cameraObject.GetTransform().Rotation(), Quat::Euler(0, 90, 0)), 0, 0.05f);
}

TEST_F(CameraBrainTest, EqualPrioritiesGoToTheShotActivatedLast) {
    VirtualCamera& a = Shot("a", {1, 0, 0}, 10);
    VirtualCamera& b = Shot("b", {2, 0, 0}, 10);
    Frames(1);
    EXPECT_EQ(brain.ActiveVirtualCamera(), &b);
    // Switching the owner off and on counts as a new activation, so a passes b without a change of
    // priority.
    a.Owner().SetActive(false);
    a.Owner().SetActive(true);
    Frames(1);
    EXPECT_EQ(brain.ActiveVirtualCamera(), &a);
    // No frame runs between the two calls, so the brain does not see 11 at work; raising the
    // priority and putting it back is enough to win the tie.
    b.SetPriority(11);
    b.SetPriority(10);
    Frames(1);
    EXPECT_EQ(brain.ActiveVirtualCamera(), &b);
}

TEST_F(CameraBrainTest, DisabledOrDestroyedShotsDropOutAndNoShotLeavesTheCameraStill) {
    VirtualCamera& high = Shot("high", {5, 0, 0}, 50);
    VirtualCamera& low = Shot("low", {-5, 0, 0}, 10);
    brain.defaultBlendTime = 0;
    Frames(1);
    ExpectVec(Position(), {5, 0, 0});
    high.SetEnabled(false);
    Frames(1);
    EXPECT_EQ(brain.ActiveVirtualCamera(), &low);
    ExpectVec(Position(), {-5, 0, 0});  // a blend time of 0 cuts
    // The other shot is still disabled, so this leaves none to choose: the active camera becomes
    // null and the position stays where the last cut put it.
    SceneObject::Destroy(&low.Owner());
    Frames(2);
    EXPECT_EQ(brain.ActiveVirtualCamera(), nullptr);
    ExpectVec(Position(), {-5, 0, 0});
}

TEST_F(CameraBrainTest, SwitchDuringABlendStartsFromWhereTheCameraStands) {
    Shot("a", {0, 0, 0}, 10);
    VirtualCamera& b = Shot("b", {8, 0, 0}, 0);
    VirtualCamera& c = Shot("c", {4, 8, 0}, 0);
    Frames(1);
    b.SetPriority(20);
    Frames(4);
    ExpectVec(Position(), {4, 0, 0});
    c.SetPriority(30);
    Frames(4);
    // The new blend takes its own full second from {4, 0, 0}. Halfway to {4, 8, 0} is {4, 4, 0};
    // starting from shot a would give x = 2, from shot b x = 6.
    ExpectVec(Position(), {4, 4, 0});
    Frames(4);
    ExpectVec(Position(), {4, 8, 0});
}

TEST_F(CameraBrainTest, BlendRunsOnGameTimeUnlessSetToRealTime) {
    Shot("a", {0, 0, 0}, 10);
    VirtualCamera& b = Shot("b", {8, 0, 0}, 0);
    Frames(1);
    b.SetPriority(20);
    // With game time stopped the switch still begins a blend, but it makes no progress.
    Time::SetTimeScale(0);
    Frames(4);
    ExpectVec(Position(), {0, 0, 0});
    EXPECT_TRUE(brain.IsBlending());
    // Changed in mid-blend: the four frames now count by real time, 0.5 s, and carry x to 4.
    brain.updateRealTime = true;
    Frames(4);
    ExpectVec(Position(), {4, 0, 0});
}

TEST_F(CameraBrainTest, LensValuesOfTheShotBlendIntoTheCamera) {
    camera.orthographicSize = 5;
    Shot("a", {0, 0, 0}, 10);
    VirtualCamera& wide = Shot("wide", {0, 0, 0}, 0);
    wide.orthographicSize = 11;
    Frames(1);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 5) << "a shot without lens values leaves the lens alone";
    wide.SetPriority(20);
    Frames(4);
    // The blend starts from the camera's own 5, since shot a brings no lens size: halfway to 11 is
    // 8.
    EXPECT_FLOAT_EQ(camera.orthographicSize, 8);
    Frames(4);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 11);
}
