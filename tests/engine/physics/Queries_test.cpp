/*
 * Checks the ray and overlap queries of PhysicsWorld against shapes whose answers can be worked
 * out by hand. Each test creates an Application, places scene objects with colliders and then
 * queries PhysicsWorld::Current() without running a tick, so changes to transforms and active
 * state must show in the next query. Raycasts are checked for point, normal, distance, texture
 * coordinate and filtering, overlaps for exact shape tests under rotation and layer masks. The
 * last test compares capsule overlaps with a brute-force distance over many repeatable placements.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

void ExpectNear(Vec3 a, Vec3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

// A 10 × 4 floor slab whose top face is at y = 0, spanning x 0..10 and z 0..4.
BoxCollider& MakeFloor(const char* name, int layer = 0) {
    SceneObject& floor = SceneObject::Create(name);
    floor.SetLayer(layer);
    // The slab is 0.2 thick, so a centre at y -0.1 puts its top face at y 0.
    floor.GetTransform().SetPosition({5, -0.1f, 2});
    auto& box = floor.AddComponent<BoxCollider>();
    box.SetSize({10, 0.2f, 4});
    return box;
}

// The order of the query's result is kept, so comparing with a list of names checks the order as
// well as the contents.
std::vector<std::string> Names(const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (Collider* c : cs) out.push_back(c->Name());
    return out;
}

}  // namespace

TEST(Raycast, DownOntoAFloorGivesPointNormalDistanceAndTopFaceUv) {
    Application app;
    BoxCollider& floor = MakeFloor("Floor");
    auto hit = PhysicsWorld::Current().Raycast({7.5f, 3, 1}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &floor);
    ExpectNear(hit->point, {7.5f, 0, 1}, "point");
    ExpectNear(hit->normal, {0, 1, 0}, "normal");
    EXPECT_NEAR(hit->distance, 3, 1e-4f);
    // The coordinates run from 0 to 1 over the top face: x 7.5 of 10 gives 0.75 and z 1 of 4 gives
    // 0.25.
    EXPECT_NEAR(hit->textureCoord.x, 0.75f, 1e-4f);
    EXPECT_NEAR(hit->textureCoord.y, 0.25f, 1e-4f);

    // Turned a quarter about up, the floor's own x now runs along world -z: the UV follows the floor.
    floor.GetTransform().SetEulerAngles({0, 90, 0});
    // The floor turns about its centre (5, 2). World z 2 - 2.5 is therefore 2.5 along the floor's
    // own x, giving (2.5 + 5) / 10 = 0.75, while the other axis stays in the middle at 0.5.
    hit = PhysicsWorld::Current().Raycast({5, 3, 2 - 2.5f}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->textureCoord.x, 0.75f, 1e-4f);
    EXPECT_NEAR(hit->textureCoord.y, 0.5f, 1e-4f);
}

TEST(Raycast, MissesAndFilters) {
    // One ray and the name of the collider it should hit first. The rows share one scene, so none
    // of them may change it.
    struct Case {
        const char* name;
        Vec3 origin, direction;
        float maxDistance;
        uint32_t mask;
        QueryTriggers triggers;
        const char* expected;  // null: no hit
    };
    Application app;
    MakeFloor("Floor", 0);
    // The grass is moved to z 10 to 14, clear of the first floor's z 0 to 4, so a ray down at z 12
    // can meet only the grass.
    MakeFloor("Grass", 9).GetTransform().SetPosition({5, -0.1f, 12});
    SceneObject& zone = SceneObject::Create("Zone");
    zone.GetTransform().SetPosition({5, 1, 2});
    auto& zoneBox = zone.AddComponent<BoxCollider>();
    zoneBox.SetTrigger(true);
    // The rows fix the limits of the query: the maximum distance is inclusive (3 reaches the
    // floor, 2.9 does not), a zero direction hits nothing, a ray that starts inside a box does not
    // hit that box, and the direction need not have length 1.
    const std::vector<Case> cases = {
        {"beyond the floor's edge", {11, 3, 1}, {0, -1, 0}, 100, ~0u, QueryTriggers::Collide, nullptr},
        {"short of the floor", {7, 3, 1}, {0, -1, 0}, 2.9f, ~0u, QueryTriggers::Collide, nullptr},
        {"exactly reaching the floor", {7, 3, 1}, {0, -1, 0}, 3, ~0u, QueryTriggers::Collide, "Floor"},
        {"pointing away", {7, 3, 1}, {0, 1, 0}, 100, ~0u, QueryTriggers::Collide, nullptr},
        {"zero direction", {7, 3, 1}, {0, 0, 0}, 100, ~0u, QueryTriggers::Collide, nullptr},
        {"starting inside the floor", {7, -0.1f, 1}, {0, -1, 0}, 100, ~0u, QueryTriggers::Collide, nullptr},
        {"grass layer only", {5, 3, 12}, {0, -1, 0}, 100, 1u << 9, QueryTriggers::Collide, "Grass"},
        {"grass layer masked out", {5, 3, 12}, {0, -1, 0}, 100, 1u << 0, QueryTriggers::Collide, nullptr},
        {"a trigger above the floor is hit first", {5, 3, 2}, {0, -1, 0}, 100, ~0u, QueryTriggers::Collide, "Zone"},
        {"unless triggers are ignored", {5, 3, 2}, {0, -1, 0}, 100, ~0u, QueryTriggers::Ignore, "Floor"},
        {"sideways through the zone", {0, 1, 2}, {2, 0, 0}, 100, ~0u, QueryTriggers::Collide, "Zone"},
    };
    for (const auto& c : cases) {
        auto hit = PhysicsWorld::Current().Raycast(c.origin, c.direction, c.maxDistance, c.mask, c.triggers);
        if (!c.expected) {
            EXPECT_FALSE(hit) << c.name;
        } else {
            // A missing hit ends the whole test here, because the next line reads through the
            // optional.
            ASSERT_TRUE(hit) << c.name;
            EXPECT_EQ(hit->collider->Name(), c.expected) << c.name;
        }
    }
    // With the default arguments triggers are included, so this ray meets the zone and then the
    // floor, nearest first.
    auto all = PhysicsWorld::Current().RaycastAll({5, 3, 2}, {0, -1, 0});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_LT(all[0].distance, all[1].distance);
    EXPECT_EQ(all[1].collider->Name(), "Floor");

    // Switching the object off must take its collider out of the queries straight away, with no
    // tick in between. The ray then goes through to the floor.
    zone.SetActive(false);
    auto hit = PhysicsWorld::Current().Raycast({5, 3, 2}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Name(), "Floor") << "an inactive collider is not hit";
}

TEST(Raycast, RoundShapesGiveSurfaceNormals) {
    Application app;
    SceneObject& ball = SceneObject::Create("Ball");
    ball.GetTransform().SetPosition({0, 0, 10});
    ball.AddComponent<SphereCollider>().SetRadius(2);
    SceneObject& pillar = SceneObject::Create("Pillar");
    pillar.GetTransform().SetPosition({10, 0, 0});
    auto& cap = pillar.AddComponent<CapsuleCollider>();
    cap.SetRadius(1);
    cap.SetHeight(4);
    PhysicsWorld& world = PhysicsWorld::Current();

    // The ball's centre is 10 away and its radius is 2, so the ray meets it at 8. The normal
    // points back towards the ray's origin.
    auto hit = world.Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 8, 1e-4f);
    ExpectNear(hit->normal, {0, 0, -1}, "sphere front");

    // Height 4 includes the round ends, so the straight side runs from y -1 to 1. A ray at y 0.5
    // meets that side at x 10 - 1 = 9, with a level normal.
    hit = world.Raycast({0, 0.5f, 0}, {1, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &cap);
    EXPECT_NEAR(hit->distance, 9, 1e-4f);
    ExpectNear(hit->normal, {-1, 0, 0}, "capsule side");

    hit = world.Raycast({10, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 8, 1e-4f) << "the cap's top is at height 2";
    ExpectNear(hit->normal, {0, 1, 0}, "capsule cap");

    // This ray passes 1.2 from the axis of a capsule of radius 1.
    EXPECT_FALSE(world.Raycast({11.2f, 10, 0}, {0, -1, 0})) << "past the capsule's radius";
}

TEST(OverlapBox, FindsExactOverlapsUnderRotationAndMask) {
    Application app;
    auto place = [](const char* name, Vec3 p, int layer) {
        SceneObject& o = SceneObject::Create(name);
        o.SetLayer(layer);
        o.GetTransform().SetPosition(p);
        o.AddComponent<SphereCollider>().SetRadius(0.25f);
    };
    // The spheres have radius 0.25. "east" reaches in to x 1.35, beyond the unturned box but
    // within the 1.41 of the turned one. "corner" overlaps the unturned box's bounds on each axis,
    // yet it is 0.42 from the box's edge, so only an exact test leaves it out.
    place("center", {0, 0, 0}, 0);
    place("east", {1.6f, 0, 0}, 0);
    place("corner", {1.3f, 0, 1.3f}, 0);
    place("far", {5, 0, 0}, 0);
    place("other layer", {0.5f, 0, 0}, 4);
    PhysicsWorld& world = PhysicsWorld::Current();

    EXPECT_EQ(Names(world.OverlapBox({0, 0, 0}, {1, 1, 1})), (std::vector<std::string>{"center", "other layer"}));
    // Turned 45 degrees the box reaches 1.41 along x but no longer covers the corner region.
    EXPECT_EQ(Names(world.OverlapBox({0, 0, 0}, {1, 1, 1}, Quat::Euler(0, 45, 0), 1u << 0)),
              (std::vector<std::string>{"center", "east"}));
    // The second argument holds half sizes, so this is a box 0.2 wide around the "corner" sphere's
    // centre.
    EXPECT_EQ(Names(world.OverlapBox({1.3f, 0, 1.3f}, {0.1f, 0.1f, 0.1f})), (std::vector<std::string>{"corner"}));
    // The centres are 0.7 apart and the radii add up to 0.75, so the spheres just overlap.
    EXPECT_EQ(Names(world.OverlapSphere({5, 0, 0.7f}, 0.5f)), (std::vector<std::string>{"far"}));
}

// Capsules at many placements around a turned box, checked against the distance from the box to
// densely sampled points of the capsule's axis; placements within a hair of touching are skipped.
TEST(OverlapBox, CapsulesMatchABruteForceDistanceAroundATurnedBox) {
    Application app;
    SceneObject& o = SceneObject::Create("capsule");
    auto& capsule = o.AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.3f);
    capsule.SetHeight(2.0f);
    PhysicsWorld& world = PhysicsWorld::Current();
    const Vec3 center{0.5f, 0, -0.25f}, half{1.0f, 0.5f, 0.25f};
    const Quat turn = Quat::Euler(20, 35, -10);
    // Squared distance from a point to the turned box. The point is brought into the box's own
    // axes, and on each axis only the part beyond the half size counts. A point inside gives 0.
    auto boxDistanceSq = [&](Vec3 p) {
        Vec3 l = turn.Inverse() * (p - center);
        auto e = [](float v, float h) { return std::max(std::fabs(v) - h, 0.0f); };
        float x = e(l.x, half.x), y = e(l.y, half.y), z = e(l.z, half.z);
        return x * x + y * y + z * z;
    };
    // A fixed seed gives the same sequence in each run, so a failing placement can be found again
    // by its number.
    uint32_t seed = 12345;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 24, which a float holds exactly, so the result is at
        // least 0 and stays below 1.
        return static_cast<float>(seed >> 8) / static_cast<float>(1 << 24);
    };
    int checked = 0, overlapping = 0;
    for (int i = 0; i < 400; ++i) {
        Vec3 at{next() * 4 - 2, next() * 4 - 2, next() * 4 - 2};
        Quat rotation = Quat::Euler(next() * 360, next() * 360, next() * 360);
        o.GetTransform().SetPosition(at);
        o.GetTransform().SetRotation(rotation);
        Vec3 axis = rotation * Vec3::Up() * 0.7f;  // half the height less the radius
        float nearest = 1e9f;
        // The factor s / 2000 runs from 0 to 2, so the points go from one end of the axis to the
        // other. The axis is 1.4 long, which puts neighbouring points 0.00035 apart.
        for (int s = 0; s <= 4000; ++s) nearest = std::min(nearest, boxDistanceSq(at - axis + axis * (s / 2000.0f)));
        float gap = std::sqrt(nearest) - 0.3f;
        // The sampled distance can be slightly too large, but by less than the spacing of the
        // points. The margin of 0.002 is well above that, so sampling can't turn an expected
        // answer round.
        if (std::fabs(gap) < 2e-3f) continue;
        bool expected = gap < 0;
        // The capsule is the only collider in the world, so a result that isn't empty means it was
        // found.
        bool found = !world.OverlapBox(center, half, turn).empty();
        EXPECT_EQ(found, expected) << "placement " << i << " gap " << gap;
        ++checked;
        overlapping += expected;
    }
    // Without these two counts the test could pass with placements that nearly all miss or nearly
    // all hit.
    EXPECT_GT(overlapping, 20) << "the placements cover both outcomes";
    EXPECT_GT(checked - overlapping, 20);
}
