/*
 * Checks how a Rigidbody moves its object in fixed steps and how static solids stop it. A test
 * ticks an Application by a chosen time, which runs fixed steps of 0.02 s; in each, Mover sets the
 * velocity, the body moves, and then contacts are worked out. The first tests cover plain
 * velocity, kinematic moves, triggers and bodies at rest. The later ones build solids from
 * SolidShape descriptions and send a capsule walker against them, checking where it ends and that
 * it is not left inside a solid.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

// Sets the body's velocity in FixedUpdate, the way a character mover does.
class Mover : public Component {
public:
    Vec3 direction{1, 0, 0};
    float speed = 3;
    // The velocity is set afresh in each fixed step, so whatever a collision took from it in the
    // step before comes back. A walker therefore keeps pushing against a wall.
    void FixedUpdate() override { GetComponent<Rigidbody>().SetVelocity(direction * speed); }
};

}  // namespace

TEST(Rigidbody, VelocityMovesTheObjectOncePerFixedStep) {
    Application app;
    SceneObject& o = SceneObject::Create("Player");
    o.AddComponent<Rigidbody>().SetVelocity({1, 0, -2});
    app.Tick(0.1f);  // five fixed steps
    EXPECT_NEAR(o.GetTransform().Position().x, 0.1f, 1e-5f);
    EXPECT_NEAR(o.GetTransform().Position().z, -0.2f, 1e-5f);
    // Less than one step of 0.02 has built up, so the position must stay as it was.
    app.Tick(0.01f);  // no fixed step yet
    EXPECT_NEAR(o.GetTransform().Position().x, 0.1f, 1e-5f);
    Time::SetTimeScale(0);
    app.Tick(0.1f);
    EXPECT_NEAR(o.GetTransform().Position().x, 0.1f, 1e-5f) << "no fixed step at time scale 0";
}

TEST(Rigidbody, KinematicBodiesMoveOnlyThroughMovePosition) {
    Application app;
    SceneObject& o = SceneObject::Create("Cart");
    auto& body = o.AddComponent<Rigidbody>();
    body.SetKinematic(true);
    // A kinematic body ignores this velocity; the first tick below must leave it at the origin.
    body.SetVelocity({5, 0, 0});
    app.Tick(0.02f);
    EXPECT_EQ(o.GetTransform().Position(), Vec3::Zero());
    body.MovePosition({1, 2, 3});
    EXPECT_EQ(o.GetTransform().Position(), Vec3::Zero()) << "applied at the next fixed step";
    app.Tick(0.02f);
    EXPECT_EQ(o.GetTransform().Position(), (Vec3{1, 2, 3}));
}

TEST(Rigidbody, VelocitySetInFixedUpdateMovesBeforeTriggersInTheSameStep) {
    Application app;
    SceneObject& zone = SceneObject::Create("Zone");
    // The zone covers x 0.06 to 0.08. After one step the sphere spans 0.05 to 0.07 and touches it;
    // after two it is at 0.12 and past it. A contact after the first step is possible only if the
    // body moves, with the velocity just set, before contacts are worked out.
    zone.GetTransform().SetPosition({0.07f, 0, 0});
    auto& box = zone.AddComponent<BoxCollider>();
    box.SetSize({0.02f, 1, 1});
    box.SetTrigger(true);
    SceneObject& player = SceneObject::Create("Player");
    player.AddComponent<SphereCollider>().SetRadius(0.01f);
    player.AddComponent<Rigidbody>();
    player.AddComponent<Mover>();
    // 3 units/s: 0.06 per step, so the sphere first reaches the zone's face (x 0.06) after one step.
    app.Tick(0.02f);
    EXPECT_EQ(PhysicsWorld::Current().ContactCount(), 1u);
    app.Tick(0.02f);
    EXPECT_EQ(PhysicsWorld::Current().ContactCount(), 0u) << "passed through by the second step";
    // Mover still runs and sets a velocity each step, but a disabled body must not act on it.
    player.GetComponent<Rigidbody>().SetEnabled(false);
    app.Tick(0.02f);
    EXPECT_NEAR(player.GetTransform().Position().x, 0.12f, 1e-5f) << "a disabled body stays put";
}

TEST(Rigidbody, ABodyAtRestUnderATurnedScaledParentKeepsItsPlaceExactly) {
    Application app;
    SceneObject& parent = SceneObject::Create("Table");
    parent.GetTransform().SetPosition({3.7f, 0.2f, -1.9f});
    // The turn and the uneven scale make a trip from local to world position and back prone to
    // rounding. A body that wrote its unchanged position back each step could drift, and over 250
    // steps the exact comparison would show it.
    parent.GetTransform().SetRotation(Quat::Euler(0, 37, 0));
    parent.GetTransform().SetLocalScale({1.3f, 0.9f, 1.1f});
    SceneObject& child = SceneObject::Create("Customer", &parent);
    child.GetTransform().SetLocalPosition({0.31f, 0.07f, 0.73f});
    child.AddComponent<Rigidbody>();
    const Vec3 local = child.GetTransform().LocalPosition();
    for (int i = 0; i < 50; ++i) app.Tick(0.1f);  // 250 fixed steps
    EXPECT_EQ(child.GetTransform().LocalPosition(), local) << "a body without velocity does not move";
}

// [SECTION] bodies against static solids

namespace {

// Describes one static solid, so that a table row can state a scene in a few words. Turned,
// Trigger and For return changed copies, which lets rows start from the same shape without
// altering it and chain the calls.
struct SolidShape {
    enum Kind { Box, Sphere, Capsule } kind = Box;
    Vec3 position;
    Vec3 size{1, 2, 1};  // box edges; a sphere's or capsule's radius in x, a capsule's height in y
    float yaw = 0;
    bool trigger = false;
    std::string filterTag;
    uint32_t filterLayers = ~0u;
    std::string name = "Wall";

    SolidShape Turned(float degrees) const {
        SolidShape s = *this;
        s.yaw = degrees;
        return s;
    }
    SolidShape Trigger() const {
        SolidShape s = *this;
        s.trigger = true;
        return s;
    }
    SolidShape For(std::string tag, uint32_t layers = ~0u) const {
        SolidShape s = *this;
        s.filterTag = std::move(tag);
        s.filterLayers = layers;
        return s;
    }
};

// The enumerator of the same name is scoped to SolidShape, so a plain Box( out here means this
// function.
SolidShape Box(Vec3 at, Vec3 size, std::string name = "Wall") {
    SolidShape s;
    s.position = at;
    s.size = size;
    s.name = std::move(name);
    return s;
}
SolidShape Ball(Vec3 at, float radius) {
    // Starts from Box for the position and the default name; only the radius in x is read for a
    // sphere.
    SolidShape s = Box(at, {radius, 0, 0});
    s.kind = SolidShape::Sphere;
    return s;
}
SolidShape Post(Vec3 at, float radius, float height) {
    SolidShape s = Box(at, {radius, height, 0});
    s.kind = SolidShape::Capsule;
    return s;
}

void MakeSolid(const SolidShape& shape) {
    SceneObject& o = SceneObject::Create(shape.name);
    o.GetTransform().SetPosition(shape.position);
    o.GetTransform().SetRotation(Quat::Euler(0, shape.yaw, 0));
    // Points at whichever collider the switch adds, so that the trigger flag and the filter are
    // set in one place for the three kinds.
    Collider* c = nullptr;
    switch (shape.kind) {
        case SolidShape::Box: {
            auto& box = o.AddComponent<BoxCollider>();
            box.SetSize(shape.size);
            c = &box;
            break;
        }
        case SolidShape::Sphere: {
            auto& sphere = o.AddComponent<SphereCollider>();
            sphere.SetRadius(shape.size.x);
            c = &sphere;
            break;
        }
        case SolidShape::Capsule: {
            auto& capsule = o.AddComponent<CapsuleCollider>();
            capsule.SetRadius(shape.size.x);
            capsule.SetHeight(shape.size.y);
            c = &capsule;
            break;
        }
    }
    c->SetTrigger(shape.trigger);
    c->SetFilter({shape.filterTag, "", shape.filterLayers});
}

// A walker as the game builds one: a 2-unit capsule of radius 0.5 standing on its object's origin.
SceneObject& MakeWalker(const char* tag, Vec3 at, Vec3 velocity, int layer = 0) {
    SceneObject& o = SceneObject::Create("Walker");
    o.SetTag(tag);
    o.SetLayer(layer);
    o.GetTransform().SetPosition(at);
    auto& capsule = o.AddComponent<CapsuleCollider>();
    // The capsule's size is left at its defaults. Raising its centre by 1, half its height, puts
    // the lowest point at the object's origin, so a walker at y 0 stands on a floor whose top is
    // at 0.
    capsule.SetCenter({0, 1, 0});
    o.AddComponent<Rigidbody>();
    auto& mover = o.AddComponent<Mover>();
    // Speed and direction multiply back to the given velocity in Mover. A zero velocity gives
    // speed 0, which is how the tests make a walker that stands still.
    mover.speed = velocity.Length();
    mover.direction = velocity.Normalized();
    return o;
}

// Whether the walker's capsule sinks more than a hair into a solid meant to stop it, other than the floor.
bool InsideASolid(const SceneObject& walker) {
    const Vec3 p = walker.GetTransform().Position();
    // The points at 0.5 and 1.5 are the ends of the walker's capsule axis. The radius is 0.001
    // short of the real 0.5, so merely touching a wall does not count as being inside it.
    for (Collider* c : PhysicsWorld::Current().OverlapCapsule(p + Vec3{0, 0.5f, 0}, p + Vec3{0, 1.5f, 0}, 0.499f,
                                                              PhysicsWorld::kAllLayers, QueryTriggers::Ignore))
        if (&c->Owner() != &walker && c->Owner().Name() != "Floor" && c->Filter().Accepts(walker)) return true;
    return false;
}

constexpr float kAny = 1e9f;  // an end coordinate the row does not check

// One scene, one walker and where it should end. The fields with defaults come last, so a row
// names only what differs from a player starting at the origin.
struct SolidCase {
    const char* name;
    std::vector<SolidShape> solids;
    Vec3 velocity;
    Vec3 end;  // where the walker stands after two seconds (100 steps)
    float tolerance = 1e-3f;
    const char* tag = "Player";
    Vec3 start{};
};

}  // namespace

TEST(Solids, WalkersStopAtSolidsAndSlideAlongThem) {
    const SolidShape floor = Box({0, -0.1f, 0}, {40, 0.2f, 40}, "Floor");
    const SolidShape wall = Box({2, 1, 0}, {1, 2, 8});  // its face towards the walker at x 1.5
    // End positions follow from the radius of 0.5 and two seconds of walking. The wall's face at x
    // 1.5 stops the walker at 1.0, and an open way at 3 units/s ends at 6. Round the turned box
    // the walker clears an edge at z 0.7071 by its radius. The fast walker covers 0.5 per step,
    // five times the thin wall's thickness, and must still stop at 1.95 - 0.5 = 1.45. The layer
    // mask ~1u leaves out layer 0, where the walker is.
    const std::vector<SolidCase> cases = {
        {"head-on into a wall", {floor, wall}, {3, 0, 0}, {1, 0, 0}},
        {"at 45 degrees: the way along the wall is kept", {floor, wall}, {2, 0, 2}, {1, 0, 4}},
        {"into a corner", {floor, wall, Box({0, 1, 2}, {8, 2, 1})}, {2, 0, 2}, {1, 0, 1}},
        {"past a turned box's edge: round it, then on", {floor, Box({2, 1, 0}, {1, 2, 1}).Turned(45)}, {3, 0, 0},
         {kAny, 0, 0.7071f + 0.5f}, 1e-3f, "Player", {0, 0, 0.2f}},
        {"a sphere", {floor, Ball({2, 0.5f, 0}, 0.5f)}, {3, 0, 0}, {1, 0, 0}},
        {"a standing capsule", {floor, Post({2, 1, 0}, 0.5f, 2)}, {3, 0, 0}, {1, 0, 0}},
        {"fast, against a thin wall", {floor, Box({2, 1, 0}, {0.1f, 2, 8})}, {25, 0, 0}, {1.45f, 0, 0}},
        {"a trigger does not stop it", {floor, wall.Trigger()}, {3, 0, 0}, {6, 0, 0}},
        {"a solid for the player stops the player", {floor, wall.For("Player")}, {3, 0, 0}, {1, 0, 0}},
        {"a solid for the player lets a customer by", {floor, wall.For("Player")}, {3, 0, 0}, {6, 0, 0}, 1e-3f,
         "Customer"},
        {"a solid whose layers leave the walker's out", {floor, wall.For("", ~1u)}, {3, 0, 0}, {6, 0, 0}},
        {"sunk a little into the floor: it still walks", {floor}, {3, 0, 0}, {6, -0.05f, 0}, 1e-3f, "Player", {0, -0.05f, 0}},
    };
    for (const SolidCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new Application for each row, so that solids from the row before are not in the way.
        Application app;
        for (const SolidShape& s : c.solids) MakeSolid(s);
        SceneObject& walker = MakeWalker(c.tag, c.start, c.velocity);
        for (int step = 0; step < 100; ++step) {
            app.Tick(0.02f);
            // Checked after each step, since a walker could pass through a solid midway and still
            // end in the right place.
            ASSERT_FALSE(InsideASolid(walker)) << "inside a solid after step " << step + 1;
        }
        const Vec3 end = walker.GetTransform().Position();
        if (c.end.x != kAny) {
            EXPECT_NEAR(end.x, c.end.x, c.tolerance);
        } else {
            // Here the exact x depends on how much is lost in rounding the edge, so it only has to
            // be beyond the box.
            EXPECT_GT(end.x, 4.0f) << "went on past the edge";
        }
        EXPECT_NEAR(end.y, c.end.y, c.tolerance);
        EXPECT_NEAR(end.z, c.end.z, c.tolerance);
    }
}

TEST(Solids, TheSlideDropsTheVelocityIntoTheSurface) {
    Application app;
    MakeSolid(Box({2, 1, 0}, {1, 2, 8}));
    SceneObject& o = SceneObject::Create("Ball");
    o.AddComponent<SphereCollider>().SetRadius(0.5f);
    auto& body = o.AddComponent<Rigidbody>();
    // Set once, with no Mover to renew it, so what Velocity() returns later shows what the
    // collision took away.
    body.SetVelocity({3, 0, 1});
    for (int i = 0; i < 25; ++i) app.Tick(0.02f);
    EXPECT_NEAR(o.GetTransform().Position().x, 1.0f, 1e-3f);
    // The part into the wall must be exactly 0 and the part along it must be untouched, which is
    // why no tolerance is given.
    EXPECT_EQ(body.Velocity().x, 0.0f);
    EXPECT_EQ(body.Velocity().z, 1.0f);
}

TEST(Solids, MovePositionStopsAtASolidButPlacingByTheTransformDoesNot) {
    Application app;
    MakeSolid(Box({2, 1, 0}, {1, 2, 8}));
    SceneObject& o = SceneObject::Create("Cart");
    o.AddComponent<SphereCollider>().SetRadius(0.5f);
    auto& body = o.AddComponent<Rigidbody>();
    body.SetKinematic(true);

    // The target lies wholly beyond the wall, which covers x 1.5 to 2.5, so testing only the end
    // position would find nothing. The way there has to be checked too.
    body.MovePosition({4, 0.5f, 0});
    app.Tick(0.02f);
    EXPECT_NEAR(o.GetTransform().Position().x, 1.0f, 1e-3f) << "stopped at the wall's face";

    // Placing by the transform goes straight into the wall: 0.3 from the near face and 0.7 from
    // the far one.
    o.GetTransform().SetPosition({1.8f, 0.5f, 0});
    for (int i = 0; i < 5; ++i) app.Tick(0.02f);
    EXPECT_EQ(o.GetTransform().Position(), (Vec3{1.8f, 0.5f, 0})) << "left where it was put while it keeps still";

    // The move itself is only along z. The way out adds the change in x, to the near face less the
    // radius, and the step of 1 in z is kept.
    body.MovePosition({1.8f, 0.5f, 1});
    app.Tick(0.02f);
    EXPECT_NEAR(o.GetTransform().Position().x, 1.0f, 1e-3f) << "its next move takes it out by the nearer face";
    EXPECT_NEAR(o.GetTransform().Position().z, 1.0f, 1e-3f);
}

TEST(Solids, AStillWalkerLeftInsideASolidIsLetOutAtTheNextStep) {
    Application app;
    // The walker has no velocity, and the wall comes after it. Unlike the kinematic body in the
    // test before, it must be let out without asking to move.
    SceneObject& walker = MakeWalker("Player", {1.8f, 0, 0.5f}, {});
    const Vec3 before = walker.GetTransform().Position();
    MakeSolid(Box({2, 1, 0}, {1, 2, 8}));  // a counter built around where the player stands
    app.Tick(0.02f);
    EXPECT_NEAR(walker.GetTransform().Position().x, 1.0f, 1e-3f) << "out by the nearer face";
    // The push out is along x only, so z must be unchanged to the last bit.
    EXPECT_EQ(walker.GetTransform().Position().z, before.z);
    EXPECT_FALSE(InsideASolid(walker));
}

TEST(Solids, AWalkerInsideALowTableIsLetOutSidewaysNotOverTheTop) {
    Application app;
    // The capsule's lowest point sits nearer the table's top than any side: out through the nearer side.
    SceneObject& walker = MakeWalker("Player", {7.15f, 0, 0.25f}, {});
    // The table covers z -0.65 to 0.65 and is 0.85 high. Going up would take 0.85, the near z side
    // 0.4 + 0.5 = 0.9 and the near x side 0.6 + 0.5 = 1.1. Up is the shortest, yet the walker must
    // go out by the z side and stay on the ground.
    MakeSolid(Box({7, 0.425f, 0}, {1.5f, 0.85f, 1.3f}));
    app.Tick(0.02f);
    EXPECT_NEAR(walker.GetTransform().Position().z, 0.65f + 0.5f, 1e-3f);
    EXPECT_FALSE(InsideASolid(walker));
}

TEST(Solids, ABodysOwnPartsAndOtherBodiesDoNotStopIt) {
    Application app;
    SceneObject& walker = MakeWalker("Player", {}, {3, 0, 0});
    SceneObject& tool = SceneObject::Create("Tool", &walker);
    // The tool's box is in front of the walker, on its way, and moves along as its child. If it
    // counted as a solid, the walker would be stopped by its own part.
    tool.GetTransform().SetLocalPosition({1, 0.5f, 0});
    tool.AddComponent<BoxCollider>();
    // A second walker stands at x 2, in the middle of the first one's way to 3.
    SceneObject& other = MakeWalker("Customer", {2, 0, 0}, {});
    for (int i = 0; i < 50; ++i) app.Tick(0.02f);
    EXPECT_NEAR(walker.GetTransform().Position().x, 3.0f, 1e-3f);
    // The other body is neither pushed aside nor lowered, even though this scene has no floor.
    EXPECT_EQ(other.GetTransform().Position(), (Vec3{2, 0, 0}));
}
