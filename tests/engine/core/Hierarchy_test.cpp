/*
 * Checks the scene graph: placement under a parent, sibling order and paths, rotation arithmetic
 * and component lookups. Tests that create scene objects first create an Application; the two
 * rotation tests work on plain quaternions and need none. Several expectations concern inactive
 * objects, which some lookups skip and others include.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"

using namespace engine;

namespace {
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST(Hierarchy, ReparentKeepsWorldPlacementOrLocalValues) {
    Application app;
    SceneObject& parent = SceneObject::Create("parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetEulerAngles({0, 90, 0});
    parent.GetTransform().SetLocalScale({2, 2, 2});

    SceneObject& kept = SceneObject::Create("kept");
    kept.GetTransform().SetPosition({1, 2, 3});
    // Keeping the world placement means new local values: under a parent of scale 2 the local
    // scale has to become 0.5 for the world scale to stay 1.
    kept.SetParent(&parent, true);
    ExpectNear(kept.GetTransform().Position(), {1, 2, 3});
    ExpectNear(kept.GetTransform().LossyScale(), {1, 1, 1});

    SceneObject& local = SceneObject::Create("local");
    local.GetTransform().SetPosition({0, 0, 1});
    // Here the local values stay and the world placement changes: {0, 0, 1} is now read in the
    // parent's space.
    local.SetParent(&parent, false);
    ExpectNear(local.GetTransform().LocalPosition(), {0, 0, 1});
    // +Z turned by a heading of 90 points along +X, scaled by 2.
    ExpectNear(local.GetTransform().Position(), {12, 0, 0});
}

TEST(Hierarchy, ChildrenByIndexNameAndPathInSiblingOrder) {
    Application app;
    SceneObject& root = SceneObject::Create("root");
    SceneObject& a = SceneObject::Create("a", &root);
    SceneObject& b = SceneObject::Create("b", &root);
    SceneObject& deep = SceneObject::Create("deep", &b);
    deep.SetActive(false);
    EXPECT_EQ(&root.GetChild(1), &b);
    EXPECT_EQ(root.FindChild("b/deep"), &deep) << "path lookups include inactive objects";
    // Moving b to the front pushes a to index 1, and the descendant lists below follow the new
    // order.
    b.SetAsFirstSibling();
    EXPECT_EQ(&root.GetChild(0), &b);
    EXPECT_EQ(a.SiblingIndex(), 1);
    // Depth first, each parent before its children and without the root itself. Passing false
    // drops the inactive deep.
    EXPECT_EQ(root.Descendants(true), (std::vector<SceneObject*>{&b, &deep, &a}));
    EXPECT_EQ(root.Descendants(false), (std::vector<SceneObject*>{&b, &a}));
    // Placing b under its own child would close a loop, so it throws.
    EXPECT_THROW(b.SetParent(&deep), std::logic_error);
}

TEST(Hierarchy, EulerAnglesRoundTripAndHeadingsTurnAboutUp) {
    struct Case {
        Vec3 euler;
    };
    for (Vec3 e : {Vec3{0, 0, 0}, Vec3{0, 90, 0}, Vec3{0, 270, 0}, Vec3{30, 45, 10}, Vec3{350, 180, 5}}) {
        Vec3 back = Quat::Euler(e).EulerAngles();
        // Different angle triples can describe one rotation, so the test compares what the
        // rotations do to a vector, not the angles.
        ExpectNear(Quat::Euler(back) * Vec3{1, 2, 3}, Quat::Euler(e) * Vec3{1, 2, 3});
    }
    ExpectNear(Quat::Euler(0, 90, 0) * Vec3::Forward(), Vec3::Right());
    // Angles are read back within one turn: 450 - 360 = 90.
    EXPECT_NEAR(Quat::Euler(0, 450, 0).EulerAngles().y, 90, 1e-3f);
}

// The turning systems read the heading alone; it must be the full reading's y bit for bit, the
// upright and upside-down poses (the other branch of the reading) and unnormalised values included.
TEST(Hierarchy, HeadingAloneEqualsTheEulerReadingsY) {
    // The hand-written poses cover straight up and down, an unnormalised quaternion, and identity
    // with its sign flipped.
    std::vector<Quat> poses = {Quat::Identity(), Quat::Euler(90, 30, 0), Quat::Euler(-90, 200, 0),
                               Quat{0.3f, 0.1f, -0.2f, 2.0f}, Quat{0, 0, 0, -1}};
    // 206 headings with four tilts each add 824 poses over four full turns; 89.999 sits just short
    // of the upright case.
    for (int yaw = -720; yaw <= 720; yaw += 7)
        for (float tilt : {0.0f, 12.5f, 89.999f, 180.0f}) poses.push_back(Quat::Euler(tilt, static_cast<float>(yaw), tilt * 0.5f));
    for (const Quat& q : poses) {
        const float full = q.EulerAngles().y;
        const float alone = q.EulerYaw();
        // Comparing bits is stricter than comparing floats, where 0 and -0 count as equal.
        EXPECT_EQ(std::bit_cast<uint32_t>(alone), std::bit_cast<uint32_t>(full)) << q.x << " " << q.y << " " << q.z << " " << q.w;
    }
}

TEST(Hierarchy, ComponentLookupsByTypeAndInterface) {
    Application app;
    struct IThing {
        virtual ~IThing() = default;
    };
    struct Thing : Component, IThing {};
    SceneObject& root = SceneObject::Create("root");
    SceneObject& child = SceneObject::Create("child", &root);
    Thing& t = child.AddComponent<Thing>();
    EXPECT_EQ(root.TryGetComponent<Thing>(), nullptr);
    EXPECT_THROW(root.GetComponent<Thing>(), std::logic_error);
    // IThing is not a component type, and as the second base it lies at another address than the
    // component, hence the cast on the expected side.
    EXPECT_EQ(root.TryGetComponentInChildren<IThing>(), static_cast<IThing*>(&t));
    child.SetActive(false);
    EXPECT_EQ(root.TryGetComponentInChildren<Thing>(), nullptr);
    EXPECT_EQ(root.TryGetComponentInChildren<Thing>(true), &t);
    // The scene-wide search skips the inactive child as well.
    EXPECT_EQ(SceneObject::FindObjectOfType<Thing>(), nullptr);
}
