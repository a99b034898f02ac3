/*
 * Spawns the player from its prefab and checks its stats, entity, steering, riding and equipment
 * as one working whole. The saved level number picks the row from which the stats start, and
 * CreateEntity then ties the object to the simulation. From there the joystick is read each frame,
 * turned into the camera's frame and passed on as a direction and a heading, while stat changes
 * are pushed into the same entity's components. A test therefore sets its input, lets frames pass
 * and reads the body, the animator or the component.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animator.h"
#include "engine/camera/CameraTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/ui/UiTypes.h"
#include "engine/camera/Camera.h"
#include "engine/data/Resources.h"
#include "engine/device/Joystick.h"
#include "engine/physics/Rigidbody.h"
#include "game/config/Config.h"
#include "game/config/SundryConfig.h"
#include "game/framework/Data.h"
#include "game/framework/GameTypes.h"
#include "game/framework/PlayerPrefs.h"
#include "game/simulation/BikeContainer.h"
#include "game/simulation/CombineHelper.h"
#include "game/simulation/Components.h"
#include "game/simulation/EcsEntityHelper.h"
#include "game/simulation/Player.h"
#include "game/simulation/PlayerTypes.h"
#include "game/stations/PlayerCarrier.h"
#include "game/stations/StationsTypes.h"
#include "tests/game/simulation/SimulationFixture.h"

namespace {

namespace Ecs = Project::GamePlay::Ecs;
namespace Facade = Project::Helper::EcsComponentHelper;

constexpr float kStep = 0.02f;

// The shipped player template on the shipped per-level table.
class PlayerTest : public SimulationTest {
protected:
    // The component types are registered before any test instantiates the prefab, which is built
    // from them, and the tables are loaded so that a level row can be found.
    void SetUp() override {
        SimulationTest::SetUp();
        engine::RegisterPhysicsTypes();
        engine::RegisterAnimTypes();
        engine::RegisterUiTypes();
        engine::RegisterCameraTypes();
        RegisterGameTypes();
        RegisterStationsTypes();
        RegisterPlayerTypes();
        Config::LoadCFG();
        Data::LoadData();
    }

    // Writes the level first because the stats are taken from it while the player is set up. The
    // entity is made by an explicit call, and the returned reference lasts until the owner object
    // is destroyed.
    Player& SpawnPlayer(int level) {
        PlayerPrefs::SetInt("GameLevel", level);
        engine::SceneObject& object = engine::Resources::Current().Instantiate("Prefabs/Player");
        Player& player = object.GetComponent<Player>();
        player.CreateEntity();
        return player;
    }

    engine::Joystick& Stick() { return app.GetOrAddService<engine::Joystick>(); }
    void Steps(int count) { Frames(count, kStep); }
};

}  // namespace

TEST_F(PlayerTest, StatsStartFromTheLevelRow) {
    struct Case {
        int level;
        float speed;
        int capacity;
        float filling, clean, trash;
    };
    // The two rows differ in the trash money alone, 2 against 4, which is what shows that the
    // level number is really used.
    for (const Case& c : {Case{1, 3, 5, 0.25f, 1.5f, 2}, Case{2, 3, 5, 0.25f, 1.5f, 4}}) {
        SCOPED_TRACE(c.level);
        Player& player = SpawnPlayer(c.level);
        EXPECT_FLOAT_EQ(player.moveSpeed.FinalValue(), c.speed);
        EXPECT_EQ(player.playerCapacity.FinalValue(), c.capacity);
        EXPECT_FLOAT_EQ(player.FillingTime(), c.filling);
        EXPECT_FLOAT_EQ(player.CleanTime(), c.clean);
        EXPECT_FLOAT_EQ(player.RecycleTrashMoney(), c.trash);
        // Removes this player before the next one is spawned, so the two levels do not share a
        // scene.
        engine::SceneObject::Destroy(&player.Owner());
        Steps(1);
    }
}

TEST_F(PlayerTest, TemplateIsFoundByNameAndTagAndItsEntityIsTheFrontCarriers) {
    Player& player = SpawnPlayer(1);
    EXPECT_EQ(engine::SceneObject::Find("Player"), &player.Owner());
    EXPECT_EQ(engine::SceneObject::FindWithTag("Player"), &player.Owner());
    const int entity = player.EntityId();
    EXPECT_EQ(entity, foodWorld->playerEntityId);
    EXPECT_TRUE(World().Has<Ecs::PlayerTag>(entity));
    EXPECT_FLOAT_EQ(World().Get<Ecs::Move>(entity).moveSpeed, 3) << "the stat reaches the simulation when pushed";
    // The simulation turns the visible child, not the root that holds the rigidbody, which is why
    // heading checks below read VisibleRoot.
    EXPECT_EQ(World().Get<Ecs::Transform>(entity).transform.Get(), &player.VisibleRoot());
    EXPECT_NE(&player.VisibleRoot(), &player.GetTransform());

    ASSERT_NE(player.FrontCarrier.Get(), nullptr);
    ASSERT_NE(player.backCarrier.Get(), nullptr);
    EXPECT_EQ(&player.FrontCarrier->Owner(), &player.Owner());
    EXPECT_TRUE(World().Has<Ecs::SlotsDic>(entity)) << "the player's entity is the front carrier's";
    const auto* back = Project::Helper::EcsEntityHelper::GetEntity(player.backCarrier->Owner());
    ASSERT_NE(back, nullptr);
    // The back carrier needs an entity of its own; sharing the player's would mix its stack with
    // the front one.
    EXPECT_NE(back->entityId, entity);
    EXPECT_TRUE(World().Has<Ecs::CarrierComponent>(back->entityId));
}

TEST_F(PlayerTest, JoystickMovesThePlayerAtItsSpeedStatInTheCamerasFrame) {
    Player& player = SpawnPlayer(1);
    player.SetBaseMoveSpeed(Config::SundryConfig().PlayerSpeed_Base());
    engine::SceneObject& cameraObject = engine::SceneObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<engine::Camera>();
    // A yaw of 90 points the camera along +X, so pushing the stick up should give velocity on x
    // and none on z.
    cameraObject.GetTransform().SetRotation(engine::Quat::AngleAxis(90, engine::Vec3::Up()));
    auto& body = player.Owner().GetComponent<engine::Rigidbody>();
    auto& animator = *player.animator;

    struct Case {
        float x, y;
    };
    // The stick sets the direction and not the pace: half a push still gives speed 3, not 1.5.
    for (const Case& c : {Case{0, 1}, Case{0, 0.5f}}) {
        SCOPED_TRACE(c.y);
        Stick().Set({c.x, c.y});
        // The reading of one frame moves the body at the next fixed step.
        Steps(3);
        const engine::Vec3 v = body.Velocity();
        EXPECT_NEAR(v.x, 3, 1e-4f) << "stick up walks along the camera's forward (+X), at full speed";
        EXPECT_NEAR(v.z, 0, 1e-4f);
        EXPECT_TRUE(animator.GetBool("IsMoving"));
    }
    // A quarter turn needs five steps at 1080 degrees per second, so the heading has long settled.
    Steps(25);
    EXPECT_NEAR(player.VisibleRoot().EulerAngles().y, 90, 1e-3f);

    Stick().Release();
    Steps(3);
    EXPECT_EQ(body.Velocity(), engine::Vec3{});
    EXPECT_FALSE(animator.GetBool("IsMoving"));
    EXPECT_NEAR(player.VisibleRoot().EulerAngles().y, 90, 1e-3f) << "a released stick keeps the heading";

    // Now the camera looks along -Z, so the same push has to give a velocity of -3 on z.
    cameraObject.GetTransform().SetRotation(engine::Quat::AngleAxis(180, engine::Vec3::Up()));
    Stick().Set({0, 1});
    Steps(3);
    EXPECT_NEAR(body.Velocity().x, 0, 1e-4f);
    EXPECT_NEAR(body.Velocity().z, -3, 1e-4f) << "a turned camera turns the stick's frame with it";
}

TEST_F(PlayerTest, FrozenPlayerTakesTheStickButStandsUntilReleased) {
    Player& player = SpawnPlayer(1);
    auto& body = player.Owner().GetComponent<engine::Rigidbody>();
    Facade::CombineHelper::EnableMove(player.EntityId(), false);
    Stick().Set({1, 0});
    Steps(5);
    EXPECT_EQ(body.Velocity(), engine::Vec3{});
    EXPECT_NEAR(player.VisibleRoot().EulerAngles().y, 0, 1e-3f);
    // The heading is stored even though the body does not turn; freezing holds back the movement,
    // not the input.
    EXPECT_NEAR(World().Get<Ecs::Rotate>(player.EntityId()).targetDegree, 90, 1e-3f);
    EXPECT_TRUE(player.animator->GetBool("IsMoving"));

    Facade::CombineHelper::EnableMove(player.EntityId(), true);
    Steps(1);
    // One step is enough because the direction was kept up to date during the freeze.
    EXPECT_NEAR(body.Velocity().x, 3, 1e-4f);
}

TEST_F(PlayerTest, RidingScalesTheLevelBaseSpeedAndDismountingRestoresIt) {
    Player& player = SpawnPlayer(1);
    BikeContainer& bikes = *player.bikeContainer;
    // Both lists get the same entry, so the result does not depend on which of them the container
    // looks in.
    for (auto* list : {&bikes.bikeConfigs, &bikes.bikeConfigs_B}) {
        BikeConfig board;
        board.bikeName = BikeName::平衡车;
        board.MoveMul = 1.5f;
        list->push_back(board);
    }
    // Adds 1 on top of the base to tell the two values apart. Riding scales the base, 3 × 1.5 =
    // 4.5, and the modifier then gives 5.5; scaling the final value would have given 6.
    player.moveSpeed.AddOrUpdateModifier("Test", PriorityLevel::Normal, [](float x) { return x + 1; });
    const int entity = player.EntityId();

    bikes.ActivateBike(BikeName::平衡车);
    EXPECT_FLOAT_EQ(player.moveSpeed.BaseValue(), 4.5f);
    EXPECT_FLOAT_EQ(World().Get<Ecs::Move>(entity).moveSpeed, 5.5f);
    EXPECT_FLOAT_EQ(bikes.GetBikeMoveMul, 1.5f);
    // Layer 2 holds the riding pose: its weight is 1 on a ride and returns to 0 on dismounting.
    EXPECT_FLOAT_EQ(player.animator->GetLayerWeight(2), 1);

    // Names a ride that is not the active one, so the call must leave the current ride and its
    // speed alone.
    bikes.DisActivateBike(BikeName::Scooter);
    EXPECT_EQ(bikes.curActiveBike, BikeName::平衡车) << "only the current ride is dismounted by name";
    bikes.DisActivateBike(BikeName::平衡车);
    EXPECT_FLOAT_EQ(player.moveSpeed.BaseValue(), 3);
    EXPECT_FLOAT_EQ(World().Get<Ecs::Move>(entity).moveSpeed, 4);
    EXPECT_FLOAT_EQ(player.animator->GetLayerWeight(2), 0);

    bikes.ActivateBike(BikeName::Scooter);
    EXPECT_TRUE(log->Contains("没有找到和Scooter对应的平衡车配置!"));
    EXPECT_EQ(bikes.curActiveBike, BikeName::Null) << "a ride the list lacks is ignored";
}

TEST_F(PlayerTest, EquipmentSetsTheToolPoseAndTurnSpeed) {
    Player& player = SpawnPlayer(1);
    const int entity = player.EntityId();
    player.SetCutMachineEnable(true);
    // Switching the machine on also switches the front carrier off, and the raised weight of layer
    // 1 therefore comes from the tool and not from carried items.
    Steps(2);
    EXPECT_FALSE(player.FrontCarrier->isEnabled);
    EXPECT_TRUE(player.animator->GetBool("HandleTool"));
    EXPECT_FLOAT_EQ(player.animator->GetLayerWeight(1), 1);

    player.SetCutMachineEnable(false);
    // While this component is present the turn speed is half of 1080; deleting it brings the full
    // speed back at the next step.
    World().Add<Ecs::CleanMachine>(entity);
    Steps(1);
    EXPECT_TRUE(player.FrontCarrier->isEnabled);
    EXPECT_FALSE(player.animator->GetBool("HandleTool"));
    EXPECT_FLOAT_EQ(World().Get<Ecs::Rotate>(entity).rotateSpeed, 540);
    World().Delete<Ecs::CleanMachine>(entity);
    Steps(1);
    EXPECT_FLOAT_EQ(World().Get<Ecs::Rotate>(entity).rotateSpeed, 1080);
}
