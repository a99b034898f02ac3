/*
 * Exercises the camera controller's scripted shots and its aim mode against a spawned player,
 * ticking the application in fixed frames. A shot raises the tutorial camera's priority above the
 * main one, glides to a point, holds, and reports progress through callbacks, while the player
 * carries stop components in the entity world. Aim mode uses a separate camera and target with
 * their own priority. The fixture loads config and save data before it creates the player, and
 * wires the camera rig before switching it on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Application.h"
#include "game/config/Config.h"
#include "game/framework/CameraController.h"
#include "game/framework/Data.h"
#include "game/framework/PlayerPrefs.h"
#include "game/simulation/Components.h"
#include "game/simulation/FoodWorld.h"
#include "game/simulation/Player.h"

namespace {

namespace Ecs = Project::GamePlay::Ecs;

// A spawned player at the origin and a main camera with its main, tutorial and aim cameras.
class CameraFocusTest : public ::testing::Test {
protected:
    void SetUp() override {
        Config::LoadCFG();
        Data::LoadData();
        PlayerPrefs::SetInt("GameLevel", 1);
        player = &engine::SceneObject::Create("Player").AddComponent<Player>();
        playerEntity = player->CreateEntity();

        engine::SceneObject& rig = engine::SceneObject::Create("Main Camera");
        // The rig stays inactive while its cameras are assigned, so that the controller wakes up
        // with its list complete.
        rig.SetActive(false);
        rig.AddComponent<engine::Camera>();
        rig.AddComponent<engine::CameraBrain>();
        mainCam = &engine::SceneObject::Create("CM Main").AddComponent<engine::VirtualCamera>();
        tutorialCam = &engine::SceneObject::Create("CM Tutorial").AddComponent<engine::VirtualCamera>();
        aimCam = &engine::SceneObject::Create("CM Aim").AddComponent<engine::VirtualCamera>();
        controller = &rig.AddComponent<CameraController>();
        // Aim is left out of this list: its camera goes into a slot of its own, and enabling the
        // Aim role by type throws.
        controller->vcams = {{CameraType::Main, mainCam}, {CameraType::Tutorial, tutorialCam}};
        controller->aimVcams.Reset(aimCam);
        controller->aimTargetParent.Reset(&engine::SceneObject::Create("AimHome"));
        rig.SetActive(true);
        // Gives each test the same start, with the main camera as the active role.
        controller->EnableCamera(CameraType::Main);
    }

    // Both components must be present; a player who can still turn does not count as frozen.
    bool Frozen() const { return Foods().Has<Ecs::StopMove>(playerEntity) && Foods().Has<Ecs::StopRotate>(playerEntity); }
    engine::ecs::World& Foods() const { return *Project::GamePlay::FoodWorld::Instance().world; }
    // Seconds of game time in 0.05 s frames.
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame count. A quotient that lands just under 8 for 0.4
        // s would otherwise truncate to 7 frames.
        for (int i = 0; i < static_cast<int>(seconds / 0.05f + 0.5f); ++i) app.Tick(0.05f);
    }

    engine::Application app;
    Player* player = nullptr;
    int playerEntity = -1;
    engine::VirtualCamera *mainCam = nullptr, *tutorialCam = nullptr, *aimCam = nullptr;
    CameraController* controller = nullptr;
};

}  // namespace

TEST_F(CameraFocusTest, TheGlideLastsAtLeastASecondAndLongerForFarPoints) {
    struct Case {
        float distance, glide;
    };
    // The times agree with 20 units per second and a floor of one second: 60 / 20 = 3, while 10 /
    // 20 = 0.5 is raised to 1.
    for (const Case& c : {Case{10, 1}, Case{60, 3}}) {
        SCOPED_TRACE(c.distance);
        // Stays at -1 if the callback never runs, which fails the time check below.
        float focusedAt = -1;
        const double start = engine::Time::TimeSinceStart();
        controller->Focus({c.distance, 0, 0}, 0.5f, CameraController::CAMERA_ORTHO_SIZE, nullptr,
                          [&] { focusedAt = static_cast<float>(engine::Time::TimeSinceStart() - start); });
        EXPECT_EQ(controller->ActiveCameraType(), CameraType::Tutorial);
        EXPECT_EQ(tutorialCam->Priority(), 100);
        EXPECT_EQ(mainCam->Priority(), 0);
        // The extra second covers the 0.5 s hold, so the sequence is over before the locals
        // captured by reference go away.
        Run(c.glide + 1);
        // The callback can fire only on a frame, so the tolerance is slightly more than one 0.05 s
        // step.
        EXPECT_NEAR(focusedAt, c.glide, 0.06f);
        EXPECT_FALSE(controller->IsSeqing());
    }
}

TEST_F(CameraFocusTest, ShotsAskedForTogetherPlayInARowWithThePlayerFrozenThroughout) {
    std::vector<std::string> calls;
    auto shot = [&](const std::string& name, float x) {
        // The name is captured by value because these callbacks run after shot has returned; calls
        // outlives them and is taken by reference.
        controller->Focus({x, 0, 0}, 0.5f, 11, [&calls, name] { calls.push_back(name + " start"); },
                          nullptr, [&calls, name] { calls.push_back(name + " hold ended"); },
                          [&calls, name] { calls.push_back(name + " finished"); });
    };
    shot("first", 10);
    shot("second", 20);
    shot("third", 30);
    EXPECT_TRUE(Frozen());
    // The first shot starts inside the Focus call, before a frame has passed, while the other two
    // wait their turn.
    EXPECT_EQ(calls, std::vector<std::string>{"first start"});

    bool frozenThroughout = true;
    // The cap of 100 frames (5 s) ends the loop even if the sequence hangs. Checking before each
    // tick catches a player released between two shots.
    for (int i = 0; i < 100 && controller->IsSeqing(); ++i) {
        frozenThroughout = frozenThroughout && Frozen();
        app.Tick(0.05f);
    }
    EXPECT_TRUE(frozenThroughout);
    EXPECT_FALSE(Frozen());
    // Only the last shot reports the end of its hold, since the earlier ones lead straight into
    // the next. Finished callbacks wait for the end of the chain: the last shot's comes first,
    // then those of the earlier shots in the order they were asked for.
    EXPECT_EQ(calls, (std::vector<std::string>{"first start", "second start", "third start", "third hold ended",
                                               "third finished", "first finished", "second finished"}));
    EXPECT_EQ(controller->ActiveCameraType(), CameraType::Main);
    EXPECT_EQ(mainCam->Priority(), 100);
}

TEST_F(CameraFocusTest, AShotAskedForWhileTheChainEndsStillPlays) {
    bool secondFocused = false;
    // Asks for a new shot from inside the finished callback, while the controller is still closing
    // the first sequence. The request must neither be lost nor leave the player frozen.
    controller->Focus({5, 0, 0}, 0.1f, 11, nullptr, nullptr, nullptr, [&] {
        controller->Focus({0, 0, 5}, 0.1f, 11, nullptr, [&] { secondFocused = true; });
    });
    Run(3);
    EXPECT_TRUE(secondFocused);
    EXPECT_FALSE(controller->IsSeqing());
    EXPECT_FALSE(Frozen());
}

TEST_F(CameraFocusTest, EnablingTheActiveRoleLeavesPrioritiesAlone) {
    // An unusual value that a renewed activation would overwrite with 100.
    mainCam->SetPriority(42);
    controller->EnableCamera(CameraType::Main);
    EXPECT_EQ(mainCam->Priority(), 42);
    EXPECT_THROW(controller->EnableCamera(CameraType::Aim), std::out_of_range);
}

TEST_F(CameraFocusTest, AimFreezesThePlayerAndComingBackReleasesItAtOnce) {
    bool aimed = false, back = false;
    controller->AimTo(engine::Vec3{3, 0, 3}, nullptr, [&] { aimed = true; });
    EXPECT_TRUE(Frozen());
    EXPECT_EQ(aimCam->Priority(), CameraController::AIM_CAMERA_PRIORITY);
    EXPECT_EQ(controller->AimCameraTarget()->GetTransform().Position(), (engine::Vec3{3, 0, 3}));
    // Together the two runs place the callback between 0.4 s and 0.6 s after the call, although
    // the freeze and the priority change come at once.
    Run(0.4f);
    EXPECT_FALSE(aimed);
    Run(0.2f);
    EXPECT_TRUE(aimed);

    controller->RebackAim([&] { back = true; });
    // The player is free before a frame has passed; just the callback waits for the move back.
    EXPECT_FALSE(Frozen());
    EXPECT_EQ(aimCam->Priority(), 0);
    Run(0.4f);
    EXPECT_FALSE(back);
    Run(0.2f);
    EXPECT_TRUE(back);
    // Once back, the aim target hangs under its home object again instead of staying at the aimed
    // point.
    EXPECT_EQ(controller->AimCameraTarget()->Parent(), controller->aimTargetParent.Get());
}
