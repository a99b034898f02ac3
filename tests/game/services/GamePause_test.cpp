/*
 * Checks that a pause is shared by named holders: the time scale is 0 while at least one name
 * holds it and returns to 1 when the last lets go.
 */
#include "game/framework/GamePause.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace {

TEST(GamePause, TheGameResumesOnlyWhenTheLastHolderLetsGo) {
    engine::Application app;
    GamePause::Hold("NetworkPanel");
    GamePause::Hold("RewardedVideo");
    GamePause::Hold("RewardedVideo");  // counts once
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);

    // Holders are kept by name, so one release undoes both holds of RewardedVideo, while
    // NetworkPanel keeps the game paused.
    GamePause::Release("RewardedVideo");
    EXPECT_TRUE(GamePause::IsPaused());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    GamePause::Release("OfflineIncomePanel");  // holds nothing: changes nothing
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);

    GamePause::Release("NetworkPanel");
    EXPECT_FALSE(GamePause::IsPaused());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST(GamePause, ReleasingWithoutAHolderLeavesATimeScaleSetElsewhere) {
    engine::Application app;
    engine::Time::SetTimeScale(0.5f);
    // With no hold to end, Release must not write the time scale, or 0.5 would become 1.
    GamePause::Release("NetworkPanel");
    EXPECT_EQ(engine::Time::TimeScale(), 0.5f);
}

TEST(GamePause, EveryApplicationStartsWithNoHolder) {
    {
        engine::Application first;
        // The hold is still open when the first application is destroyed.
        GamePause::Hold("SocialSdk");
    }
    engine::Application second;
    EXPECT_FALSE(GamePause::IsPaused());
    EXPECT_FALSE(GamePause::IsHeldBy("SocialSdk"));
}

}  // namespace
