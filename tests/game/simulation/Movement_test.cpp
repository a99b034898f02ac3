/*
 * Checks how a walker gets from a request to a place and a heading. A walk request on the entity
 * becomes a path search, the answer becomes a path, and the path sets the move direction and
 * target heading that the later steps apply to the transform. Tests enter this chain at different
 * points: some post a request through the helpers, others write a path or a turn straight into the
 * components. Entity ids are reused and answers can come late, so several cases end or redirect a
 * walker midway. All of them need frames to pass before a result can be read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/simulation/CombineHelper.h"
#include "game/simulation/Components.h"
#include "game/simulation/EcsEntityHelper.h"
#include "game/simulation/MoveHelper.h"
#include "game/simulation/NavLevel.h"
#include "game/simulation/PathSeeker.h"
#include "game/simulation/RotateHelper.h"
#include "tests/game/simulation/SimulationFixture.h"

namespace {

namespace Ecs = Project::GamePlay::Ecs;
namespace Facade = Project::Helper::EcsComponentHelper;

// With this step a walker of speed 4 covers 0.08 units and a turner at 1080 degrees per second
// turns 21.6 degrees; the step counts below follow from these figures.
constexpr float kStep = 0.02f;

class MovementTest : public SimulationTest {
protected:
    // Keeps the pieces that the checks read back. The pointers are not owned, and the entity id is
    // meaningful only until DelEntity frees it.
    struct Walker {
        engine::SceneObject* object;
        int entity;
        engine::Animator* animator;
    };

    // A walker as the creators make one: body, transform, turning, animator and path agent.
    Walker MakeWalker(engine::Vec3 at, float speed = 4) {
        engine::SceneObject& object = engine::SceneObject::Create("Walker");
        object.GetTransform().SetPosition(at);
        auto& body = object.AddComponent<engine::Rigidbody>();
        auto& animator = object.AddComponent<engine::Animator>();
        auto& seeker = object.AddComponent<PathSeeker>();
        const int entity = Project::Helper::EcsEntityHelper::CreateEntity(object).entityId;
        World().Add<Ecs::Move>(entity).moveSpeed = speed;
        World().Add<Ecs::Transform>(entity).transform = &object.GetTransform();
        Ecs::Rotate& rotate = World().Add<Ecs::Rotate>(entity);
        rotate.rotateSpeed = 1080;
        // Movement and turning share one transform by default; a test that needs them apart points
        // this one at a child object.
        rotate.transform = &object.GetTransform();
        World().Add<Ecs::Rigidbody>(entity).rigidbody.Reset(&body);
        World().Add<Ecs::Animator>(entity).animator.Reset(&animator);
        World().Add<Ecs::Seeker>(entity).seeker.Reset(&seeker);
        return {&object, entity, &animator};
    }

    // Makes a destination. Its yaw, in degrees about the up axis, matters for requests that pass
    // true as their third argument, since the walker then ends up with that facing.
    engine::SceneObject& Point(engine::Vec3 at, float yaw = 0) {
        engine::SceneObject& point = engine::SceneObject::Create("Point");
        point.GetTransform().SetPosition(at);
        point.GetTransform().SetRotation(engine::Quat::AngleAxis(yaw, engine::Vec3::Up()));
        return point;
    }

    // A 20 × 20 floor whose top face is at height 0, optionally with a wall across x = 0.
    void MakeLevel(bool wall) {
        engine::SceneObject& ground = engine::SceneObject::Create("Floor");
        ground.SetTag("Ground");
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>().SetSize({20, 1, 20});
        if (wall) {
            engine::SceneObject& obstacles = engine::SceneObject::Create("Obstacles");
            engine::SceneObject& block = engine::SceneObject::Create("Wall", &obstacles);
            // Centred at z = -2 with a length of 16, the wall covers z from -10 to 6. The floor
            // ends at z = 10, so the only way round is the strip beyond z = 6.
            block.GetTransform().SetPosition({0, 1, -2});
            block.AddComponent<engine::BoxCollider>().SetSize({1, 2, 16});
        }
        // Comes last because the navigation is built from the floor and obstacles that exist when
        // the component is added.
        engine::SceneObject::Create("Navigation").AddComponent<NavLevel>();
    }

    void Steps(int count) { Frames(count, kStep); }
    float Yaw(const Walker& w) const { return w.object->GetTransform().EulerAngles().y; }
};

// Compares axis by axis, so eps bounds each coordinate and not the distance between the points.
void ExpectNear(engine::Vec3 actual, engine::Vec3 expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

}  // namespace

// [SECTION] paths

TEST_F(MovementTest, PathSkipsItsFirstCornerAndEndsExactlyOnTheRequestedPoint) {
    Walker w = MakeWalker({0, 0, 0}, 5);
    int arrivals = 0;
    Ecs::Path& path = World().Add<Ecs::Path>(w.entity);
    // Corner 0 is where the search started; walking back to it would head toward -X.
    path.path = {{-3, 0, 0}, {2, 0, 0}, {2, 0, 2.3f}};
    // The last corner lies 0.3 beyond this target. Ending at z = 2 and not 2.3 shows that the
    // target, not the last corner, decides where the walk stops.
    path.target = {2, 0, 2};
    // Set to where the walker stands, so no distance is left to it when the first step begins.
    path.subTarget = w.object->GetTransform().Position();
    path.pathCallback = [&] { ++arrivals; };

    Steps(1);
    EXPECT_GT(w.object->GetTransform().Position().x, 0) << "heads for corner 1 at once";
    // Headings count from +Z, so +X is 90 degrees; walking back to corner 0 would have given 270.
    EXPECT_NEAR(World().Get<Ecs::Rotate>(w.entity).targetDegree, 90, 1e-3f);
    // Speed 5 gives 0.1 units a step, so 60 steps allow 6 units for a way of 4.
    Steps(60);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(World().Has<Ecs::Path>(w.entity));
    ExpectNear(w.object->GetTransform().Position(), {2, 0, 2});
    // The direction must be cleared on arrival, or the walker would carry on past the point in the
    // next step.
    EXPECT_EQ(World().Get<Ecs::Move>(w.entity).moveDirection, engine::Vec3{});
}

TEST_F(MovementTest, WalkRequestFollowsTheNavigationAroundAWallAndArrivesOnce) {
    MakeLevel(true);
    Walker w = MakeWalker({-4, 0, 0});
    engine::SceneObject& target = Point({4, 0, 0}, 270);
    int arrivals = 0;
    Facade::MoveHelper::AddMoveTo(w.entity, &target.GetTransform(), true, [&] {
        ++arrivals;
        // Asks for 45 degrees while the point faces 270. That 270 remains at the end shows that
        // the point's facing is applied after the callback has run.
        Facade::RotateHelper::ModifyRotate(w.entity, 45.0f);
    });
    Steps(1);
    EXPECT_TRUE(w.animator->GetBool("IsMoving"));
    float furthestZ = 0;
    // The detour is about 15 units, or some 190 steps at speed 4. The limit of 400 keeps the loop
    // finite if the walker never arrives.
    for (int i = 0; i < 400 && arrivals == 0; ++i) {
        Steps(1);
        furthestZ = std::max(furthestZ, w.object->GetTransform().Position().z);
    }
    // Keeps going after the arrival, so that a second callback or a drift away from the point
    // would show up.
    Steps(30);
    EXPECT_EQ(arrivals, 1);
    EXPECT_GT(furthestZ, 6) << "went round the wall's end";
    ExpectNear(w.object->GetTransform().Position(), {4, 0, 0});
    EXPECT_FALSE(w.animator->GetBool("IsMoving"));
    EXPECT_NEAR(World().Get<Ecs::Rotate>(w.entity).targetDegree, 270, 1e-3f) << "the target's facing wins";
}

TEST_F(MovementTest, WalkRequestWithinOneStepCompletesInTheSameFrameWithoutASearch) {
    Walker w = MakeWalker({0, 0, 0}, 4);
    // The distance of 0.05 is less than the 0.08 that a 0.02 s step covers at speed 4, so the
    // walker counts as there already.
    engine::SceneObject& target = Point({0.05f, 0, 0}, 180);
    bool arrived = false;
    Facade::MoveHelper::AddMoveTo(w.entity, &target.GetTransform(), true, [&] {
        arrived = true;
        Facade::RotateHelper::ModifyRotate(w.entity, 10.0f);
    });
    // A very short frame: the request has to be settled by the frame itself, with no time for
    // walking.
    Frames(1, 0.001f);
    EXPECT_TRUE(arrived);
    EXPECT_FALSE(World().Has<Ecs::MoveTo>(w.entity));
    EXPECT_FALSE(World().Has<Ecs::Seek>(w.entity));
    EXPECT_FALSE(World().Has<Ecs::Path>(w.entity));
    EXPECT_FALSE(w.animator->GetBool("IsMoving"));
    EXPECT_NEAR(World().Get<Ecs::Rotate>(w.entity).targetDegree, 180, 1e-3f);
    // The earlier request is gone, so this one is accepted and stays pending because no frame runs
    // before the next call. A null callback is a valid argument here.
    Facade::MoveHelper::AddMoveTo(w.entity, &target.GetTransform(), false, nullptr);
    EXPECT_THROW(Facade::MoveHelper::AddMoveTo(w.entity, &target.GetTransform(), false, nullptr), std::logic_error)
        << "one pending request at a time";
}

TEST_F(MovementTest, ASecondWalkRequestReplacesThePathAndTheFirstCallbackNeverRuns) {
    MakeLevel(false);
    Walker w = MakeWalker({0, 0, 0});
    engine::SceneObject& first = Point({8, 0, 0});
    engine::SceneObject& second = Point({0, 0, -8});
    std::vector<std::string> arrivals;
    Facade::MoveHelper::AddMoveTo(w.entity, &first.GetTransform(), false, [&] { arrivals.push_back("first"); });
    Steps(10);
    // Ensures that a walk is really under way, so the overwrite replaces an active path and not
    // just a waiting request.
    ASSERT_TRUE(World().Has<Ecs::Path>(w.entity));
    Facade::MoveHelper::OverwriteMoveTo(w.entity, &second.GetTransform(), false, [&] { arrivals.push_back("second"); });
    // Long enough for 24 units, so the walker could have reached the first point too if its path
    // had survived.
    Steps(300);
    EXPECT_EQ(arrivals, std::vector<std::string>{"second"});
    ExpectNear(w.object->GetTransform().Position(), {0, 0, -8});
}

TEST_F(MovementTest, AWalkerWhoseSearchFindsNothingIsPlacedAtItsRequestedPoint) {
    struct Case {
        const char* name;
        bool navigation;
        engine::Vec3 target;
    };
    for (const Case& c : {Case{"off the mesh", true, {40, 0, 40}}, Case{"no navigation in the level", false, {3, 0, 3}}}) {
        SCOPED_TRACE(c.name);
        // Each case gets an application of its own, so the floor of the first case cannot serve
        // the second. The world pointer is fetched again because the instance now belongs to the
        // new application.
        engine::Application fresh;
        foodWorld = &Project::GamePlay::FoodWorld::Instance();
        if (c.navigation) MakeLevel(false);
        Walker w = MakeWalker({0, 0, 0});
        engine::SceneObject& target = Point(c.target);
        int arrivals = 0;
        Facade::MoveHelper::AddMoveTo(w.entity, &target.GetTransform(), false, [&] { ++arrivals; });
        // Five steps at speed 4 cover 0.4 units at most, while the nearer target is over 4 away.
        // Arriving in that time means that the walker was placed there and did not walk.
        for (int i = 0; i < 5; ++i) fresh.Tick(kStep);
        EXPECT_EQ(arrivals, 1);
        ExpectNear(w.object->GetTransform().Position(), c.target);
    }
}

TEST_F(MovementTest, PathDeliveredAfterTheWalkerEndedIsDropped) {
    MakeLevel(false);
    Walker w = MakeWalker({0, 0, 0});
    engine::SceneObject& target = Point({5, 0, 0});
    bool arrived = false;
    Facade::MoveHelper::AddMoveTo(w.entity, &target.GetTransform(), false, [&] { arrived = true; });
    // The request turns into a search this frame; the walker ends before the search is answered.
    World().Get<Ecs::Seeker>(w.entity).seeker->Bind(NavLevel::Current()->System());
    // The short frame is enough to start the search but leaves its answer outstanding when the
    // entity is deleted.
    Frames(1, 0.001f);
    World().DelEntity(w.entity);
    // A freed id can be handed out again, which is when an answer matched by id alone would reach
    // the wrong walker.
    const int reused = World().NewEntity();
    Steps(5);
    EXPECT_FALSE(World().Has<Ecs::Path>(reused)) << "the new owner of the id gets no stranger's path";
    EXPECT_FALSE(arrived);
}

// [SECTION] turning

TEST_F(MovementTest, TurningTakesTheShortWayForAnyHeading) {
    struct Case {
        float from, target, speed, afterOneStep;
    };
    // 100 degrees per second turns 2 degrees per 0.02 s step.
    const Case cases[] = {
        {10, 350, 100, 8},     {350, 10, 100, 352},  {170, 190, 100, 172}, {0, 750, 100, 2},
        {0, 1000, 100, 358},   {0, -400, 100, 358},  {0, -710, 100, 2},    {10, 350, 1080, 350},
        {0, 0.05f, 1080, 0},
    };
    // Targets may lie outside one turn: 750 equals 30, so the turn goes up to 2, while 1000 equals
    // 280 and is nearer downward, giving 358. At 1080 degrees per second a step of 21.6 exceeds
    // the 20 between 10 and 350, so it stops on 350. In the last case a remaining 0.05 degrees is
    // too little to start a turn, and the heading stays at 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.target));
        Walker w = MakeWalker({0, 0, 0});
        w.object->GetTransform().SetRotation(engine::Quat::AngleAxis(c.from, engine::Vec3::Up()));
        Ecs::Rotate& rotate = World().Get<Ecs::Rotate>(w.entity);
        rotate.rotateSpeed = c.speed;
        rotate.targetDegree = c.target;
        Steps(1);
        // DeltaAngle measures along the circle, so a heading of -2 and one of 358 count as equal.
        EXPECT_NEAR(engine::math::DeltaAngle(c.afterOneStep, Yaw(w)), 0, 1e-3f);
        World().DelEntity(w.entity);
    }
}

TEST_F(MovementTest, ANinetyDegreeTurnAt1080TakesFiveStepsWithoutOvershoot) {
    Walker w = MakeWalker({0, 0, 0});
    Facade::RotateHelper::ModifyRotate(w.entity, 90.0f);
    std::vector<float> yaws;
    for (int i = 0; i < 6; ++i) {
        Steps(1);
        yaws.push_back(Yaw(w));
    }
    // One step turns 21.6 degrees and four give 86.4; a fifth full step would reach 108, so it is
    // cut short at 90.
    EXPECT_NEAR(yaws[0], 21.6f, 1e-3f);
    EXPECT_NEAR(yaws[3], 86.4f, 1e-3f);
    EXPECT_NEAR(yaws[4], 90, 1e-3f);
    EXPECT_NEAR(yaws[5], 90, 1e-3f);
}

TEST_F(MovementTest, ASettledTurnerTurnsAgainOnlyWhenItsWorldHeadingOrTargetChanges) {
    Walker w = MakeWalker({0, 0, 0});
    engine::SceneObject& body = engine::SceneObject::Create("Body", w.object);
    // Turns a child in place of the walker itself, so the parent's rotation can change the body's
    // world heading while its local rotation stays the same.
    World().Get<Ecs::Rotate>(w.entity).transform = &body.GetTransform();
    Facade::RotateHelper::ModifyRotate(w.entity, 90.0f);
    Steps(6);
    // Degrees the body is turned away from the heading.
    const auto off = [&body](float heading) {
        // Signed difference between the wanted heading and the body's heading, again along the
        // circle, so values just below 360 read as small.
        return engine::math::DeltaAngle(heading, body.GetTransform().EulerAngles().y);
    };
    ASSERT_NEAR(off(90), 0, 1e-3f);

    // Changes the position alone, which must not wake or disturb a turner that has settled.
    w.object->GetTransform().SetPosition({2, 0, 1});
    Steps(2);
    EXPECT_NEAR(off(90), 0, 1e-3f) << "walking keeps the heading";

    // Puts the body 45 degrees off; three steps can turn up to 64.8 degrees, so it gets back in
    // time.
    body.GetTransform().SetRotation(engine::Quat::AngleAxis(45, engine::Vec3::Up()));
    Steps(3);
    EXPECT_NEAR(off(90), 0, 1e-3f) << "turned away by something else, it turns back";

    w.object->GetTransform().SetRotation(engine::Quat::AngleAxis(30, engine::Vec3::Up()));
    // Read before any step runs: the body still adds its 90 to the parent's 30. Two steps then
    // suffice to take the 30 back.
    EXPECT_NEAR(off(120), 0, 1e-3f);
    Steps(2);
    EXPECT_NEAR(off(90), 0, 1e-3f) << "a parent's turn counts as well";

    Facade::RotateHelper::ModifyRotate(w.entity, 0.0f);
    Steps(5);
    EXPECT_NEAR(off(0), 0, 1e-3f) << "a new target starts a new turn";
}

// [SECTION] freezing and helpers

TEST_F(MovementTest, FrozenWalkerKeepsStillButStillTakesDirectionAndHeading) {
    Walker w = MakeWalker({0, 0, 0}, 3);
    Facade::MoveHelper::ModifyMove(w.entity, {0, 0, 2});
    Facade::CombineHelper::EnableMove(w.entity, false);
    // Frozen a second time on purpose. A single release below removes both stop components, so
    // freezing does not nest.
    Facade::CombineHelper::EnableMove(w.entity, false);
    // This overload takes a direction on the ground, x then z: (1, 0) points along +X, a heading
    // of 90 degrees.
    Facade::RotateHelper::ModifyRotate(w.entity, 1.0f, 0.0f);
    Steps(5);
    ExpectNear(w.object->GetTransform().Position(), {0, 0, 0});
    EXPECT_NEAR(Yaw(w), 0, 1e-3f);
    EXPECT_NEAR(World().Get<Ecs::Rotate>(w.entity).targetDegree, 90, 1e-3f);

    Facade::CombineHelper::EnableMove(w.entity, true);
    Steps(5);
    // The direction was given with length 2 but is stored as a unit vector, so five steps at speed
    // 3 cover 0.3 units and not 0.6.
    EXPECT_NEAR(w.object->GetTransform().Position().z, 5 * kStep * 3, 1e-3f);
    EXPECT_NEAR(Yaw(w), 90, 1e-3f);
    EXPECT_FALSE(World().Has<Ecs::StopMove>(w.entity));
    EXPECT_FALSE(World().Has<Ecs::StopRotate>(w.entity));
}

TEST_F(MovementTest, DirectionsAreNormalisedAndTinyOnesAreZero) {
    Walker w = MakeWalker({0, 0, 0});
    Facade::MoveHelper::ModifyMove(w.entity, {3, 0, 4});
    ExpectNear(World().Get<Ecs::Move>(w.entity).moveDirection, {0.6f, 0, 0.8f});
    // Too short to be scaled up to length 1: it becomes exactly zero, so noise cannot set a walker
    // off at full speed.
    Facade::MoveHelper::ModifyMove(w.entity, {1e-6f, 0, 0});
    EXPECT_EQ(World().Get<Ecs::Move>(w.entity).moveDirection, engine::Vec3{});
    // The first offset has length 0.5, equal to the limit, and still counts as arriving; the
    // second, about 0.508, does not.
    EXPECT_TRUE(Facade::MoveHelper::IsArriving({0, 0, 0}, {0.3f, 0, 0.4f}, 0.5f));
    EXPECT_FALSE(Facade::MoveHelper::IsArriving({0, 0, 0}, {0.3f, 0, 0.41f}, 0.5f));
}
