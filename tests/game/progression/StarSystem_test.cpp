/*
 * Exercises the star count and star level, which are stored in PlayerPrefs under keys that end in
 * the game level. Switching "GameLevel" therefore switches both values at once, and a test can
 * also write a count directly. Adding stars tells listeners the amount, and landing on one
 * configured total also raises the guide event.
 */
#include <gtest/gtest.h>

#include "game/config/SundryConfig.h"
#include "game/framework/EventCenter.h"
#include "tests/game/progression/ProgressionFixture.h"

TEST_F(ProgressionTest, StarsAndStarLevelsBelongToTheGameLevelAndStartAtZeroAndOne) {
    EXPECT_EQ(StarSystem::StarCount(), 0);
    EXPECT_EQ(StarSystem::CurLevel(), 1);
    StarSystem::AddStar(5);
    StarSystem::SetCurLevel(2);
    EXPECT_EQ(PlayerPrefs::GetInt("StarKey_Level1"), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelKey_Level1"), 2);
    PlayerPrefs::SetInt("GameLevel", 2);
    EXPECT_EQ(StarSystem::StarCount(), 0) << "another restaurant's stars are its own";
    EXPECT_EQ(StarSystem::CurLevel(), 1);
}

TEST_F(ProgressionTest, AddingStarsTellsListenersAndTheUpgradeGuideFiresOnlyOnTheExactCount) {
    Config::SundryConfig().openUpgradePanelStarCount = 4;
    std::vector<int> added;
    int guides = 0, key = 0;
    StarSystem::onStarChanged().Add(&key, [&](int amount) { added.push_back(amount); });
    EventCenter::AddListener<>("UpgradeSkillGuide", &key, [&] { ++guides; });
    StarSystem::AddStar(3);
    StarSystem::AddStar(2);  // 5: jumps over 4
    EXPECT_EQ(guides, 0);
    StarSystem::onStarChanged().Remove(&key);
    // Writing the preference sets the count without raising an event, so adding 1 lands exactly on
    // 4.
    PlayerPrefs::SetInt("StarKey_Level1", 3);
    StarSystem::AddStar(1);
    StarSystem::AddStar(0);  // still on 4: fires again
    EXPECT_EQ(guides, 2);
    EXPECT_EQ(added, (std::vector<int>{3, 2}));
}

TEST_F(ProgressionTest, StarLevelQueriesFollowTheExperienceTable) {
    // Rows 0, 10, 25: three star levels.
    EXPECT_EQ(StarSystem::GetLevelStarReq(1), 10);
    // Level n reads row n counted from 0, the requirement of the level after it: 10 for level 1,
    // 25 for level 2. Level 3 is the last and has no such row, so this throws, whereas
    // GetLevelConfig clamps.
    EXPECT_THROW(StarSystem::GetLevelStarReq(3), std::out_of_range);
    EXPECT_FALSE(StarSystem::IsMax());
    StarSystem::SetCurLevel(3);
    EXPECT_TRUE(StarSystem::IsMax());
    EXPECT_EQ(StarSystem::GetLevelConfig(9).starRequire, 25) << "clamped to the last row";
    EXPECT_EQ(StarSystem::GetLevelConfig(-1).starRequire, 0);
    int raised = 0, key = 0;
    StarSystem::onLevelChanged().Add(&key, [&] { ++raised; });
    StarSystem::InvokeLevelChanged();
    EXPECT_EQ(raised, 1);
}
