// World values are cached per transform; each test fills the cache by reading, changes something
// above or around the object, and reads again.
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"

using namespace engine;

namespace {

// Composes the world values from the local ones without any cache, root first.
Transform::World Compose(const Transform& t) {
    // The recursion ends at an object without a parent, whose local values are its world values.
    const Transform* parent = t.Parent();
    if (!parent) return {t.LocalPosition(), t.LocalRotation(), t.LocalScale()};
    Transform::World p = Compose(*parent);
    // The local position is scaled, then turned, then shifted by the parent. ExpectFresh compares
    // exactly, so these steps must round like those of Transform; a rearrangement that is equal on
    // paper can differ in the last bit.
    return {p.position + p.rotation * Vec3::Scale(p.scale, t.LocalPosition()),
            (p.rotation * t.LocalRotation()).Normalized(), Vec3::Scale(p.scale, t.LocalScale())};
}

void ExpectSame(Vec3 a, Vec3 b, const char* what) {
    EXPECT_EQ(a.x, b.x) << what;
    EXPECT_EQ(a.y, b.y) << what;
    EXPECT_EQ(a.z, b.z) << what;
}

// The expected values are built from local values alone, so a stale cached world value cannot slip
// into both sides of the comparison.
void ExpectFresh(const Transform& t, const char* what) {
    Transform::World expected = Compose(t);
    ExpectSame(t.Position(), expected.position, what);
    ExpectSame(t.LossyScale(), expected.scale, what);
    Quat q = t.Rotation();
    EXPECT_EQ(q.x, expected.rotation.x) << what;
    EXPECT_EQ(q.y, expected.rotation.y) << what;
    EXPECT_EQ(q.z, expected.rotation.z) << what;
    EXPECT_EQ(q.w, expected.rotation.w) << what;
}

// For expected values written by hand, which rotations and inverse scales reach only up to
// rounding.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// Members are initialised in the order they are declared: the Application comes first, and each
// parent precedes the child that takes its address.
class TransformCache : public ::testing::Test {
protected:
    Application app;
    SceneObject& root = SceneObject::Create("root");
    SceneObject& middle = SceneObject::Create("middle", &root);
    SceneObject& leaf = SceneObject::Create("leaf", &middle);

    // The middle object is turned by 30 degrees so that the leaf's world position depends on
    // rotation as well as on offsets.
    void SetUp() override {
        root.GetTransform().SetLocalPosition({1, 0, 0});
        middle.GetTransform().SetLocalPosition({0, 2, 0});
        middle.GetTransform().SetLocalEulerAngles({0, 30, 0});
        leaf.GetTransform().SetLocalPosition({0, 0, 3});
    }
};

}  // namespace

// The cases run one after another on the same chain, each starting from the placement the previous
// one left. That is why the expected values come from Compose and not from constants.
TEST_F(TransformCache, EveryChangeAboveALeafReachesItsNextRead) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"root moved", [&] { root.GetTransform().SetPosition({5, 1, -2}); }},
        {"root turned", [&] { root.GetTransform().SetEulerAngles({10, 90, 0}); }},
        {"root scaled", [&] { root.GetTransform().SetLocalScale({2, 3, 4}); }},
        {"middle moved in world space", [&] { middle.GetTransform().SetPosition({-4, 0, 7}); }},
        {"middle turned in world space", [&] { middle.GetTransform().SetRotation(Quat::Euler({0, 0, 45})); }},
        {"middle translated", [&] { middle.GetTransform().Translate({1, 1, 1}); }},
        {"middle looks at a point", [&] { middle.GetTransform().LookAt({9, 2, 9}); }},
        {"leaf's own local change", [&] { leaf.GetTransform().SetLocalEulerAngles({0, 0, 90}); }},
    };
    for (const Case& c : cases) {
        (void)leaf.GetTransform().Position();  // fills the cache of the whole chain
        c.change();
        ExpectFresh(leaf.GetTransform(), c.what);
        // Read after the leaf, to show that refreshing the leaf leaves its parent's values right
        // too.
        ExpectFresh(middle.GetTransform(), c.what);
    }
}

TEST_F(TransformCache, ReparentedChildFollowsItsNewParentOnly) {
    SceneObject& other = SceneObject::Create("other");
    other.GetTransform().SetPosition({100, 0, 0});
    (void)leaf.GetTransform().Position();

    // With false the local values are kept, so local (0, 0, 3) under a parent at (100, 0, 0) gives
    // (100, 0, 3).
    leaf.SetParent(&other, false);
    ExpectNear(leaf.GetTransform().Position(), {100, 0, 3});
    // The old root moves after the switch. A leaf still tied to its former chain would follow it.
    root.GetTransform().SetPosition({-50, 0, 0});
    ExpectNear(leaf.GetTransform().Position(), {100, 0, 3});
    other.GetTransform().SetPosition({200, 0, 0});
    ExpectNear(leaf.GetTransform().Position(), {200, 0, 3});

    // Keeping the world placement across a move to the scene root and back under a moved parent.
    leaf.SetParent(nullptr, true);
    ExpectNear(leaf.GetTransform().Position(), {200, 0, 3});
    // Doubled while the leaf is away. To keep world scale 1 on its return, the leaf has to take a
    // local scale of 0.5, which the LossyScale check confirms.
    middle.GetTransform().SetLocalScale({2, 2, 2});
    leaf.SetParent(&middle, true);
    ExpectNear(leaf.GetTransform().Position(), {200, 0, 3});
    ExpectNear(leaf.GetTransform().LossyScale(), {1, 1, 1});
    root.GetTransform().SetPosition({0, 0, 0});
    ExpectFresh(leaf.GetTransform(), "moved after reparenting back");
}

TEST_F(TransformCache, ScaleChangesMoveChildrenAndTheirPointConversions) {
    (void)leaf.GetTransform().TransformPoint({1, 0, 0});
    // The leaf has no rotation of its own, so its world scale equals the middle's in each axis.
    // Its offset of 3 along z shrinks to 1.5 before the middle's turn is applied.
    middle.GetTransform().SetLocalScale({2, 1, 0.5f});
    ExpectFresh(leaf.GetTransform(), "middle scaled");
    ExpectNear(leaf.GetTransform().LossyScale(), {2, 1, 0.5f});
    Vec3 world = leaf.GetTransform().TransformPoint({1, 1, 1});
    ExpectNear(leaf.GetTransform().InverseTransformPoint(world), {1, 1, 1});
    // A zero scale collapses the child onto its parent and comes back when restored.
    middle.GetTransform().SetLocalScale({0, 0, 0});
    ExpectNear(leaf.GetTransform().Position(), middle.GetTransform().Position());
    // The collapse changed only world values. The leaf's local position is still (0, 0, 3), so
    // restoring the scale brings it back.
    middle.GetTransform().SetLocalScale({1, 1, 1});
    ExpectFresh(leaf.GetTransform(), "scale restored");
}

TEST_F(TransformCache, DestroyedObjectsLeaveTheRestOfTheChainCorrect) {
    SceneObject& sibling = SceneObject::Create("sibling", &middle);
    SceneObject& rescued = SceneObject::Create("rescued", &leaf);
    rescued.GetTransform().SetLocalPosition({1, 1, 1});
    (void)rescued.GetTransform().Position();
    (void)sibling.GetTransform().Position();

    Vec3 before = rescued.GetTransform().Position();
    // Detached before its parent is destroyed, because destruction takes the children along.
    // Keeping the world placement means its position must not change here.
    rescued.SetParent(nullptr, true);
    SceneObject::Destroy(&leaf);
    // Destroy takes effect at the end of a frame, so the leaf is gone only after this Tick.
    app.Tick(1.0f / 60);

    ExpectNear(rescued.GetTransform().Position(), before);
    // The move has to reach the sibling through the middle object, which has just lost a child,
    // and must not reach the rescued object, now a root of its own.
    root.GetTransform().SetPosition({3, 3, 3});
    ExpectFresh(sibling.GetTransform(), "sibling after a destroy");
    ExpectNear(rescued.GetTransform().Position(), before);
}
