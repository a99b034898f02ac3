/*
 * Tests how the bonus meter fills, drains and switches the bonus phase on and off. Points are
 * added through the helper, a step advances time and runs the system, and the tests then read the
 * score and the phase tag from the entity. Writing the system's timer directly holds the drain off
 * or makes it due.
 */
#include <gtest/gtest.h>

#include "game/simulation/BonusScoreSystem.h"
#include "game/simulation/EcsComponentHelper.h"
#include "game/simulation/StationComponents.h"
#include "game/simulation/TagComponents.h"
#include "tests/game/simulation/SimulationFixture.h"

namespace {

namespace Ecs = Project::GamePlay::Ecs;
namespace Facade = Project::Helper::EcsComponentHelper;

// The meter on one entity with the system run by hand after each frame of 0.25 s.
class BonusScoreTest : public SimulationTest {
protected:
    void SetUp() override {
        SimulationTest::SetUp();
        entity = World().NewEntity();
        Ecs::BonusScore& score = World().Add<Ecs::BonusScore>(entity);
        // The two rates differ so that a drain shows which phase it belongs to: 0.1 normally, 0.5
        // during the bonus phase.
        score.normalBonusDecrease = 0.1f;
        score.isBonusDecrease = 0.5f;
        system.Init(World());
    }
    void Step() {
        // Time has to advance before the system runs, and four steps make up the one second
        // between drains.
        Frames(1, 0.25f);
        system.Run(World());
    }
    float Score() { return World().Get<Ecs::BonusScore>(entity).scoreValue; }
    bool InBonus() { return World().Has<Ecs::IsBonus>(entity); }

    int entity = 0;
    Ecs::BonusScoreSystem system;
};

}  // namespace

TEST_F(BonusScoreTest, PointsAddUpClampedAndAFullMeterStartsTheBonusPhase) {
    system.timer = 100;  // no drain in this test
    Facade::BonusScoreHelper::AddBonusScore(entity, 0.4f);
    Step();
    Facade::BonusScoreHelper::AddBonusScore(entity, 0.4f);
    Step();
    EXPECT_FLOAT_EQ(Score(), 0.8f);
    EXPECT_FALSE(InBonus());
    // 0.8 + 0.4 would be 1.2, but the meter stops at 1 and the phase starts in the same run.
    Facade::BonusScoreHelper::AddBonusScore(entity, 0.4f);
    Step();
    EXPECT_FLOAT_EQ(Score(), 1);
    EXPECT_TRUE(InBonus());
    Facade::BonusScoreHelper::AddBonusScore(entity, 0.4f);
    EXPECT_FALSE(World().Has<Ecs::BonusScoreAdd>(entity)) << "points during the phase are dropped";
}

TEST_F(BonusScoreTest, TheMeterDrainsOnceASecondPastZeroAndIsSetToZeroOnTheNextDrain) {
    World().Get<Ecs::BonusScore>(entity).scoreValue = 0.05f;
    Step();  // the first run drains at once
    EXPECT_NEAR(Score(), -0.05f, 1e-6);
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_NEAR(Score(), -0.05f, 1e-6) << "one drain a second";
    // This fourth step completes the second. The score is already below zero, so this drain sets
    // it to 0 instead of taking off another 0.1.
    Step();
    EXPECT_FLOAT_EQ(Score(), 0);
}

TEST_F(BonusScoreTest, TheBonusPhaseDrainsAtItsOwnRateAndEndsOneDrainAfterReachingZero) {
    system.timer = 100;
    Facade::BonusScoreHelper::AddBonusScore(entity, 1);
    Step();
    ASSERT_TRUE(InBonus());
    // Makes the drain due on the next run, which takes the full meter from 1 to 0.5.
    system.timer = 0;
    Step();
    EXPECT_FLOAT_EQ(Score(), 0.5f);
    for (int i = 0; i < 4; ++i) Step();
    EXPECT_FLOAT_EQ(Score(), 0);
    EXPECT_TRUE(InBonus()) << "still in the phase at exactly 0";
    // The drain one second earlier only brought the score to 0; the next one finds it there and
    // ends the phase.
    for (int i = 0; i < 4; ++i) Step();
    EXPECT_FALSE(InBonus());
}
