#include <gtest/gtest.h>

#include "tests/game/progression/ProgressionFixture.h"

namespace {
// Locks 10 (two stars), 11 (spot 1 at build level 2), 12 (star level 2), 13 (no row in the table).
class LockTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        auto& locks = Config::LOCK();
        locks.LockConfigs = {Lock(10, 2, 0, {}), Lock(11, 0, 0, {{1, 2}}), Lock(12, 0, 2, {}), Lock(14, 0, 0, {{99, 1}})};
        locks.LoadDict();
    }
    static LockConfig Lock(int id, int stars, int starLevel, std::vector<LockConfig::BuildReq> builds) {
        LockConfig row;
        row.LockId = id;
        row.starReq = stars;
        row.levelReq = starLevel;
        row.buildReqs = std::move(builds);
        return row;
    }
    void Complete(BuildableObject& spot) {
        GiveCash(spot.cost);
        spot.OnPlayerEnter();
        int level = spot.buildLevel;
        for (int frame = 0; frame < 120 && spot.buildLevel == level; ++frame) app.Tick(1.0f / 60);
        ASSERT_EQ(spot.buildLevel, level + 1);
    }
};
}  // namespace

TEST_F(LockTest, StarsAloneOpenNothingUntilTheNextBuildCompletionAndARestartOpensAtOnce) {
    BuildableObject& spot = MakeSpot(2);
    LockObject& lock = MakeLock(10);
    StartLevel();
    EXPECT_FALSE(lock.IsUnlocked());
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
    restarted.Bind();
    EXPECT_TRUE(restarted.IsUnlocked()) << "binding opens a lock whose requirements hold";
    EXPECT_TRUE(visible.ActiveSelf());
}

TEST_F(LockTest, ABuildRequirementOneLevelShortStaysClosedUntilThatBuildCompletesAgain) {
    BuildableObject& spot = MakeSpot(1);
    LockObject& lock = MakeLock(11);
    StartLevel();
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
    StarSystem::AddStar(20);
    Complete(spot);
    EXPECT_FALSE(starLevel.IsUnlocked()) << "star level 1 of 2";
    EXPECT_FALSE(noRow.IsUnlocked());
    EXPECT_FALSE(noSpot.IsUnlocked()) << "a spot the scene lacks fails the check for good";
    StarSystem::SetCurLevel(2);
    EXPECT_TRUE(starLevel.CheckReqMet());
}
