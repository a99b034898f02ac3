/*
 * Checks that added experience raises the level through the table, with one notice per level, and
 * that both level and experience stop at their limits.
 */
#include <gtest/gtest.h>

#include "game/progression/ExperienceSystem.h"
#include "game/progression/LevelExperienceConfig.h"
#include "game/progression/SkillExpManager.h"
#include "game/services/PlayerFacts.h"
#include "tests/game/progression/ProgressionFixture.h"

using namespace SkillExpSystem;

TEST(LevelExperienceConfigTest, RequirementsStopAtTheLastEntry) {
    LevelExperienceConfig table;
    table.levels = {{0, 0}, {1, 100}, {2, 250}};
    struct Case {
        int level, expected;
    };
    // Below the first entry the answer is 0; past the last it is the largest int.
    for (Case c : {Case{-1, 0}, Case{0, 0}, Case{1, 100}, Case{2, 250}, Case{3, 2147483647}})
        EXPECT_EQ(table.GetExperienceRequiredForLevel(c.level), c.expected) << c.level;
}

TEST_F(ProgressionTest, ALargeAdditionPassesSeveralLevelsOneNoticeEach) {
    // The shipped table: 0, 100, 250, 450, 700, 1000.
    int ups = 0, key = 0;
    ExperienceSystem::onLevelUp().Add(&key, [&] { ++ups; });
    // Levels start at 1. 260 passes 100 and 250 but not 450, so the level goes from 1 to 3 with
    // two notices.
    ExperienceSystem::AddExperience(260);
    EXPECT_EQ(ExperienceSystem::CurrentLevel(), 3);
    EXPECT_EQ(ups, 2);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelExpSystem_Lv"), 3);
    ExperienceSystem::AddExperience(100000);
    EXPECT_EQ(ExperienceSystem::CurrentLevel(), 6) << "stops at the entry count";

    int span = -1;
    EXPECT_TRUE(SkillExpManager::Instance().TryGetLevelExperienceValue(1, span));
    EXPECT_EQ(span, 100);
    // The last level has no next entry to measure to, so the call fails and overwrites the earlier
    // 100 with 0.
    EXPECT_FALSE(SkillExpManager::Instance().TryGetLevelExperienceValue(6, span));
    EXPECT_EQ(span, 0);
    EXPECT_FALSE(SkillExpManager::Instance().TryGetLevelExperienceValue(0, span));
}

TEST_F(ProgressionTest, TheLargestExperienceStopsAtTheLastLevelAndNeverWraps) {
    int ups = 0, key = 0;
    ExperienceSystem::onLevelUp().Add(&key, [&] { ++ups; });
    ExperienceSystem::AddExperience(2147483647);
    EXPECT_EQ(ExperienceSystem::CurrentLevel(), 6);
    // From level 1 to 6 is five steps, each with its own notice.
    EXPECT_EQ(ups, 5);
    ExperienceSystem::AddExperience(10);
    EXPECT_EQ(ExperienceSystem::Experience(), 2147483647) << "saturates";
    EXPECT_EQ(ExperienceSystem::CurrentLevel(), 6);
}
