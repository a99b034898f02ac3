/*
 * Checks the guides that point a player somewhere, plus a door that vanishes on a timer. The tests
 * build small scenes by hand, wire the component references themselves, then tick the application
 * and compare transforms and active flags. The strip and the player guide get a frame to update
 * before their placement is read, while the aim marker is placed inside the show call. Expected
 * positions come from simple geometry, such as a 3-4-5 triangle, so they can be verified by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Renderer.h"
#include "engine/anim/Vec4.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/GamePause.h"
#include "game/framework/GameTypes.h"
#include "game/tutorial/AimArrow.h"
#include "game/tutorial/PlayerGuide.h"
#include "game/tutorial/RestaurantDoor.h"
#include "game/tutorial/TutorialArrow.h"

namespace {

using namespace GameTutorial;

class ArrowsTest : public ::testing::Test {
protected:
    // The app member already exists when this body runs, so the types are registered with a live
    // application and before a test creates an object.
    ArrowsTest() { RegisterGameTypes(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.Tick(1.0f / 60);
    }
    static void ExpectNear(engine::Vec3 a, engine::Vec3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
        EXPECT_NEAR(a.z, b.z, 1e-4f);
    }
    engine::Application app;
};

// Player and target are 3 apart in x and 4 in z, so the flat length is 5; the player's height of 3
// must not count. The strip sits at the midpoint (1.5, 2), raised by 0.1.
TEST_F(ArrowsTest, TheStripFromThePlayerToTheTargetLiesFlatWithItsLengthAndTextureRepeat) {
    auto& player = engine::SceneObject::Create("Player");
    player.GetTransform().SetPosition({0, 3, 0});
    auto& target = engine::SceneObject::Create("Target");
    target.GetTransform().SetPosition({3, 0, 4});
    auto& o = engine::SceneObject::Create("Strip");
    // Kept inactive while the references are filled in, so that the start-up code finds mr when
    // the object is switched on. It then reads yscale from the mesh and hides it.
    o.SetActive(false);
    auto& mesh = engine::SceneObject::Create("Mesh", &o);
    mesh.GetTransform().SetLocalScale({0.6f, 2, 1});
    auto& arrow = o.AddComponent<TutorialArrow>();
    arrow.mr.Reset(&mesh.AddComponent<engine::Renderer>());
    arrow.playerTran.Reset(&player);
    o.SetActive(true);
    EXPECT_FLOAT_EQ(arrow.yscale, 2) << "read from the strip as placed";
    EXPECT_FALSE(mesh.ActiveSelf()) << "hidden until shown";

    arrow.ShowArrow(target, 0);
    Frames(1);
    engine::Transform& strip = mesh.GetTransform();
    ExpectNear(strip.LocalScale(), {0.6f, 5, 1});
    ExpectNear(strip.Position(), {1.5f, 0.1f, 2});
    // The length axis runs toward the target, tipped only by the strip's 0.1 above the ground.
    const engine::Vec3 along = strip.Up();
    EXPECT_NEAR(along.x / along.z, 0.75f, 1e-3f);
    EXPECT_NEAR(along.y, -0.1f / 2.5f, 1e-3f);
    // The texture repeats by length times the original y scale, 5 x 2 = 10, which keeps the
    // pattern the same size on a strip of another length.
    EXPECT_FLOAT_EQ(arrow.mr->GetMaterial().GetVector("_MainTex_ST").y, 10);

    arrow.HideArrow();
    EXPECT_FALSE(mesh.ActiveSelf());
}

// The root takes the target's position and the arrow child sits 2.2 above it. The placement is
// made once, in ShowAimArrow: after the target moves to (9, 0, 9) the marker must still be at (5,
// 0, 2).
TEST_F(ArrowsTest, TheMarkerFloatsAboveTheTargetAndStaysWhenTheTargetMoves) {
    auto& o = engine::SceneObject::Create("AimArrow");
    auto& circle = engine::SceneObject::Create("Circle", &o);
    circle.SetActive(false);
    auto& arrowObj = engine::SceneObject::Create("Arrow", &o);
    arrowObj.SetActive(false);
    auto& aim = o.AddComponent<AimArrow>();
    aim.circleParticle.Reset(&circle.AddComponent<engine::ParticleSystem>());
    aim.arrowObj.Reset(&arrowObj);
    auto& target = engine::SceneObject::Create("Target");
    target.GetTransform().SetPosition({5, 0, 2});

    aim.ShowAimArrow(target, 2.2f);
    ExpectNear(o.GetTransform().Position(), {5, 0, 2});
    ExpectNear(arrowObj.GetTransform().Position(), {5, 2.2f, 2});
    EXPECT_TRUE(circle.ActiveSelf());
    EXPECT_TRUE(aim.circleParticle->IsPlaying());
    target.GetTransform().SetPosition({9, 0, 9});
    Frames(2);
    ExpectNear(o.GetTransform().Position(), {5, 0, 2});

    aim.HideAimArrow();
    EXPECT_FALSE(circle.ActiveSelf());
    EXPECT_FALSE(arrowObj.ActiveSelf());
    EXPECT_FALSE(aim.IsShown());
}

// Gives the player a world-space arrow and a guide that turns it. The player stays at the default
// position, so a point's coordinates are also its offset from the player.
class PlayerGuideTest : public ArrowsTest {
protected:
    PlayerGuideTest() {
        player = &engine::SceneObject::Create("Player");
        auto& arrowObj = engine::SceneObject::Create("Arrow", player);
        arrowObj.AddComponent<engine::RectTransform>();
        arrowObj.AddComponent<engine::Canvas>().renderMode = engine::CanvasRenderMode::WorldSpace;
        guide = &player->AddComponent<PlayerGuide>();
        guide->arrowUI.Reset(&arrowObj.GetComponent<engine::RectTransform>());
        guide->player.Reset(player);
    }
    engine::SceneObject& Point(engine::Vec3 at) {
        auto& p = engine::SceneObject::Create("Point");
        p.GetTransform().SetPosition(at);
        return p;
    }
    bool Shown() { return guide->arrowUI->Owner().ActiveSelf(); }
    engine::SceneObject* player = nullptr;
    PlayerGuide* guide = nullptr;
};

// Points at 1.5 and 2.5 lie on either side of the minimum distance. A point straight ahead gives a
// yaw of 0, and one along +x gives -90.
TEST_F(PlayerGuideTest, TheArrowShowsBeyondTheMinimumDistanceTurnedTowardThePoint) {
    struct Case {
        engine::Vec3 at;
        bool shown;
        float yaw;
    };
    for (const Case& c : {Case{{0, 0, 1.5f}, false, 0}, Case{{0, 0, 2.5f}, true, 0}, Case{{4, 0, 0}, true, -90}}) {
        SCOPED_TRACE(c.at.x + c.at.z);
        engine::SceneObject& p = Point(c.at);
        guide->AddInteractionPoint(&p);
        Frames(1);
        EXPECT_EQ(Shown(), c.shown);
        if (c.shown) {
            const engine::Quat expected = engine::Quat::Euler(90, 180, c.yaw);
            // Compares the direction of the arrow's up axis instead of the angles, because
            // different angle triples can describe the same rotation.
            const engine::Vec3 up = guide->arrowUI->GetTransform().Up(), want = expected * engine::Vec3::Up();
            ExpectNear(up, want);
        }
        // The guide follows the first point in its list, so this one has to go or the next case
        // would still be measured against it.
        guide->RemoveInteractionPoint(&p);
    }
}

// Four adds leave two entries, since the repeated point and the null are ignored. Removing a point
// that was never added changes nothing either.
TEST_F(PlayerGuideTest, PointsAreListedOnceAndAGoneFirstPointHandsTheArrowToTheNext) {
    engine::SceneObject& first = Point({0, 0, 5});
    engine::SceneObject& second = Point({5, 0, 0});
    guide->AddInteractionPoint(&first);
    guide->AddInteractionPoint(&first);
    guide->AddInteractionPoint(nullptr);
    guide->AddInteractionPoint(&second);
    EXPECT_EQ(guide->interactionPoints.size(), 2u);
    guide->RemoveInteractionPoint(&Point({1, 0, 1}));
    EXPECT_EQ(guide->interactionPoints.size(), 2u);

    EXPECT_EQ(guide->CurrentTarget(), &first);
    // Destroyed without being removed from the list, so the guide itself has to notice that the
    // target is gone and move on to the second point.
    engine::SceneObject::Destroy(&first);
    Frames(2);
    EXPECT_EQ(guide->CurrentTarget(), &second);
    EXPECT_TRUE(Shown());
    guide->RemoveInteractionPoint(&second);
    Frames(1);
    EXPECT_FALSE(Shown());
}

// The door counts 2 s, stands still through a 10 s pause, then counts 2 s more. At 4 s of play it
// must still be there, although 14 s have been ticked.
TEST_F(ArrowsTest, TheOpenedDoorDisappearsFiveSecondsOfPlayLaterAndCanBeShownAgain) {
    auto& o = engine::SceneObject::Create("Door");
    auto& doors = engine::SceneObject::Create("Doors", &o);
    auto& door = o.AddComponent<RestaurantDoor>();
    door.doorsVisiable.Reset(&doors);
    door.OpenAnim();
    Frames(60 * 2);
    GamePause::Hold("test");
    for (int i = 0; i < 60 * 10; ++i) app.Tick(1.0f / 60);
    EXPECT_TRUE(doors.ActiveSelf()) << "paused time does not count";
    GamePause::Release("test");
    Frames(60 * 2);
    EXPECT_TRUE(doors.ActiveSelf());
    // Reaches 5 s of play, with five spare frames so that rounding in the summed frame times
    // cannot decide the result.
    Frames(60 * 1 + 5);
    EXPECT_FALSE(doors.ActiveSelf());
    door.SetActive(true);
    EXPECT_TRUE(door.DoorsShown());
}

}  // namespace
