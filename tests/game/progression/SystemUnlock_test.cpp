/*
 * Feeds completed builds to unlock rules one at a time and counts how often the unlock action
 * runs. Open and NeedBuildId decide from the announced build alone, while the third kind waits for
 * a spot to be built and then keeps a stored count, so the order of its calls matters.
 */
#include <gtest/gtest.h>

#include "game/config/SystemUnlockCondition.h"
#include "tests/game/progression/ProgressionFixture.h"

namespace {
// The fixed systemId means that rules made here share one stored counter,
// "SYSTEM_UNLOCKEDFeature".
SystemUnlockCondition Rule(SystemUnlockType type, int buildId = 0, int after = 0) {
    SystemUnlockCondition rule;
    rule.systemId = "Feature";
    rule.systemUnlockType = type;
    rule.buildId = buildId;
    rule.afterBuildCount = after;
    return rule;
}
}  // namespace

TEST_F(ProgressionTest, OpenAndNeedBuildIdRulesDecideOnEachCompletion) {
    int opened = 0;
    auto open = [&] { ++opened; };
    SystemUnlockCondition always = Rule(SystemUnlockType::Open);
    SystemUnlockCondition::UnlockSystem(always, 5, open);
    EXPECT_EQ(opened, 1);
    SystemUnlockCondition::UnlockSystem(always, 5, nullptr);  // no action: nothing to run

    SystemUnlockCondition needs = Rule(SystemUnlockType::NeedBuildId, 2);
    SystemUnlockCondition::UnlockSystem(needs, 1, open);
    EXPECT_EQ(opened, 1) << "another build";
    SystemUnlockCondition::UnlockSystem(needs, 2, open);
    SystemUnlockCondition::UnlockSystem(needs, 2, open);
    EXPECT_EQ(opened, 3) << "any completion of the awaited build, first level or later";
}

TEST_F(ProgressionTest, AfterBuildRuleCountsFromTheCompletionThatBuildsTheAwaitedSpot) {
    BuildableObject& awaited = MakeSpot(1);
    MakeSpot(2);
    StartLevel();
    SystemUnlockCondition rule = Rule(SystemUnlockType::NeedBuildIdAndAfterBuild, 1, 2);
    int opened = 0;
    auto open = [&] { ++opened; };
    SystemUnlockCondition::UnlockSystem(rule, 2, open);
    EXPECT_EQ(rule.CurrentAfterBuildCount(), 0) << "before the awaited spot exists nothing counts";

    // The level must be raised before the call, because the rule looks at whether the awaited spot
    // is built. That completion already counts as 1.
    awaited.buildLevel = 1;  // as when its completion is announced
    SystemUnlockCondition::UnlockSystem(rule, 1, open);
    EXPECT_EQ(rule.CurrentAfterBuildCount(), 1);
    SystemUnlockCondition::UnlockSystem(rule, 2, open);
    EXPECT_EQ(opened, 0);
    SystemUnlockCondition::UnlockSystem(rule, 2, open);
    // With `after` at 2 the action runs at count 3: the awaited completion and two more. At count
    // 2 it had not run yet.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("SYSTEM_UNLOCKEDFeature"), 3);

    PlayerPrefs::SetInt("GameLevel", 2);
    EXPECT_EQ(rule.CurrentAfterBuildCount(), 3) << "the counter is game-wide";
}
