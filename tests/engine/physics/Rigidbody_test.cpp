#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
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
    player.GetComponent<Rigidbody>().SetEnabled(false);
    app.Tick(0.02f);
    EXPECT_NEAR(player.GetTransform().Position().x, 0.12f, 1e-5f) << "a disabled body stays put";
}

TEST(Rigidbody, ABodyAtRestUnderATurnedScaledParentKeepsItsPlaceExactly) {
    Application app;
    SceneObject& parent = SceneObject::Create("Table");
    parent.GetTransform().SetPosition({3.7f, 0.2f, -1.9f});
    parent.GetTransform().SetRotation(Quat::Euler(0, 37, 0));
    parent.GetTransform().SetLocalScale({1.3f, 0.9f, 1.1f});
    SceneObject& child = SceneObject::Create("Customer", &parent);
    child.GetTransform().SetLocalPosition({0.31f, 0.07f, 0.73f});
    child.AddComponent<Rigidbody>();
    const Vec3 local = child.GetTransform().LocalPosition();
    for (int i = 0; i < 50; ++i) app.Tick(0.1f);  // 250 fixed steps
    EXPECT_EQ(child.GetTransform().LocalPosition(), local) << "a body without velocity does not move";
}
