/*
 * Checks when a lock opens: its requirements are tested when it is bound and again when a build
 * completes, but not when stars are added. Complete pays for a spot and ticks until its level
 * rises, which is what makes the locks look again. Spots and locks are made before StartLevel,
 * because its first frame loads and binds them. Without a camera rig a lock opens at once; with
 * one it opens later, when the shot arrives.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "game/framework/CameraController.h"
#include "tests/game/progression/ProgressionFixture.h"

namespace {
// Locks 10 (two stars), 11 (spot 1 at build level 2), 12 (star level 2), 13 (no row in the table).
class LockTest : public ProgressionTest {
protected:
    // The base SetUp has to run first, since it loads the shipped config that would otherwise
    // replace these rows. LoadDict follows the assignment so that lookups by id find the new list.
    void SetUp() override {
        ProgressionTest::SetUp();
        auto& locks = Config::LOCK();
        // Lock 15 asks for spot 2 at build level 1 and serves the camera shot test. Lock 14,
        // below, names spot 99, which no test creates.
        LockConfig shot = Lock(15, 0, 0, {{2, 1}});
        shot.focusDuration = 1.5f;
        locks.LockConfigs = {Lock(10, 2, 0, {}), Lock(11, 0, 0, {{1, 2}}), Lock(12, 0, 2, {}), Lock(14, 0, 0, {{99, 1}}), shot};
        locks.LoadDict();
    }
    // Each entry of builds is a spot id and the build level it must reach, so {{1, 2}} means spot
    // 1 at level 2.
    static LockConfig Lock(int id, int stars, int starLevel, std::vector<LockConfig::BuildReq> builds) {
        LockConfig row;
        row.LockId = id;
        row.starReq = stars;
        row.levelReq = starLevel;
        row.buildReqs = std::move(builds);
        return row;
    }
    // A main camera with the rig's main, tutorial and aim cameras, so locks open behind a camera shot.
    void MakeCameraRig() {
        engine::SceneObject& rig = engine::SceneObject::Create("Main Camera");
        rig.SetTag("MainCamera");
        // The rig stays inactive while its components and references are filled in, so the
        // controller becomes active with its cameras already set.
        rig.SetActive(false);
        rig.AddComponent<engine::Camera>();
        rig.AddComponent<engine::CameraBrain>();
        auto* mainCam = &engine::SceneObject::Create("CM Main").AddComponent<engine::VirtualCamera>();
        auto* tutorialCam = &engine::SceneObject::Create("CM Tutorial").AddComponent<engine::VirtualCamera>();
        auto& controller = rig.AddComponent<CameraController>();
        controller.vcams = {{CameraType::Main, mainCam}, {CameraType::Tutorial, tutorialCam}};
        controller.aimVcams.Reset(&engine::SceneObject::Create("CM Aim").AddComponent<engine::VirtualCamera>());
        controller.aimTargetParent.Reset(&engine::SceneObject::Create("AimHome"));
        rig.SetActive(true);
        controller.EnableCamera(CameraType::Main);
    }
    // Gives the cost of the spot's current step, enters it and waits up to 120 frames, or 2 s, for
    // the level to rise by one. The level is read after OnPlayerEnter, so the rise has to come
    // from a tick. A failed ASSERT leaves this helper but not the test that called it.
    void Complete(BuildableObject& spot) {
        GiveCash(spot.cost);
        spot.OnPlayerEnter();
        int level = spot.buildLevel;
        for (int frame = 0; frame < 120 && spot.buildLevel == level; ++frame) app.Tick(1.0f / 60);
        ASSERT_EQ(spot.buildLevel, level + 1);
    }
};
// Counts how often the lock opened it.
class CountingLockObj : public engine::Component, public ILockObj {
public:
    int unlocks = 0;
    void Unlock() override {
        ++unlocks;
        open = true;
    }
    // Sets the state without counting, so the counter shows real openings and not a state being
    // applied.
    void SetUnlock(bool unlock) override { open = unlock; }
    void SetLockLevel(int) override {}
    bool IsUnlocked() const override { return open; }
    bool open = false;
};
}  // namespace

TEST_F(LockTest, StarsAloneOpenNothingUntilTheNextBuildCompletionAndARestartOpensAtOnce) {
    BuildableObject& spot = MakeSpot(2);
    LockObject& lock = MakeLock(10);
    StartLevel();
    EXPECT_FALSE(lock.IsUnlocked());
    // Three stars cover both the two that lock 10 asks for and the one that spot 2's step needs
    // before it can be built.
    StarSystem::AddStar(3);
    EXPECT_FALSE(lock.IsUnlocked()) << "star gains do not re-check locks";
    Complete(spot);
    EXPECT_TRUE(lock.IsUnlocked());
    EXPECT_FALSE(lock.CheckReqMet()) << "an open lock answers false";

    engine::SceneObject& again = engine::SceneObject::Create("Again");
    engine::SceneObject& o = engine::SceneObject::Create("Lock", &again);
    auto& visible = engine::SceneObject::Create("Visible", &o);
    o.AddComponent<NormalLockObj>().visiable.Reset(&visible);
    auto& restarted = o.AddComponent<LockObject>();
    restarted.LockID = 10;
    // This lock is outside the props root and comes after the first frame, so the test binds it by
    // hand. The stars earned above already meet its requirement, as they would after a restart.
    restarted.Bind();
    EXPECT_TRUE(restarted.IsUnlocked()) << "binding opens a lock whose requirements hold";
    EXPECT_TRUE(visible.ActiveSelf());
}

TEST_F(LockTest, ABuildRequirementOneLevelShortStaysClosedUntilThatBuildCompletesAgain) {
    BuildableObject& spot = MakeSpot(1);
    LockObject& lock = MakeLock(11);
    StartLevel();
    // The first step gives the 2 stars that the second step needs, so both can be completed
    // without AddStar.
    Complete(spot);
    EXPECT_FALSE(lock.IsUnlocked()) << "build level 1 of 2";
    Complete(spot);
    EXPECT_TRUE(lock.IsUnlocked()) << "no camera controller in the scene: opens at once";
}

TEST_F(LockTest, StarLevelMissingRowsAndMissingSpotsKeepLocksClosed) {
    BuildableObject& spot = MakeSpot(2);
    LockObject& starLevel = MakeLock(12);
    LockObject& noRow = MakeLock(13);
    LockObject& noSpot = MakeLock(14);
    StartLevel();
    EXPECT_TRUE(log->Contains("Lock:LockConfig_13不存在"));
    EXPECT_FALSE(noRow.IsBound());
    // The fixture's star table has steps at 0, 10 and 25. These 20 stars and the one from the
    // build make 21, which leaves the star level at 1.
    StarSystem::AddStar(20);
    Complete(spot);
    EXPECT_FALSE(starLevel.IsUnlocked()) << "star level 1 of 2";
    EXPECT_FALSE(noRow.IsUnlocked());
    EXPECT_FALSE(noSpot.IsUnlocked()) << "a spot the scene lacks fails the check for good";
    // Raising the star level makes the requirement hold, but no build completes afterwards, so the
    // check is called directly.
    StarSystem::SetCurLevel(2);
    EXPECT_TRUE(starLevel.CheckReqMet());
}

TEST_F(LockTest, ABuildCompletedDuringTheCameraShotDoesNotOpenTheLockASecondTime) {
    MakeCameraRig();
    BuildableObject& spot = MakeSpot(2);
    BuildableObject& other = MakeSpot(1);
    engine::SceneObject& o = engine::SceneObject::Create("Lock_15", props);
    o.GetTransform().SetPosition({60, 0, 60});
    auto& opened = o.AddComponent<CountingLockObj>();
    o.AddComponent<LockObject>().LockID = 15;
    StartLevel();
    StarSystem::AddStar(1);
    Complete(spot);
    EXPECT_EQ(opened.unlocks, 0) << "opens when the shot arrives";
    // The requirement still holds while the lock waits for its shot, so this completion could
    // start a second opening.
    Complete(other);
    // Ten seconds is well past the 1.5 s focus duration, which leaves time for a repeated opening
    // to show in the count.
    for (int frame = 0; frame < 60 * 10; ++frame) app.Tick(1.0f / 60);
    EXPECT_EQ(opened.unlocks, 1);
    EXPECT_TRUE(opened.IsUnlocked());
}
