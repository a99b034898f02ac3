#include <gtest/gtest.h>

#include "game/config/GamePlayConfig.h"
#include "game/config/SundryConfig.h"
#include "game/framework/EventCenter.h"
#include "game/progression/RestaurantManager.h"
#include "tests/game/progression/ProgressionFixture.h"

using namespace RestaurantSystem;

namespace {
// The shipped level table: Restaurant2 opens at 30 stars earned in Restaurant1.
class RestaurantUnlockTest : public ProgressionTest {
protected:
    RestaurantManager& MakeManager(bool needWorldMap) {
        Config::SundryConfig().needWorldMap = needWorldMap;
        auto& rule = Config::GamePlayConfig().GlobalGameConfig().worldMapUnlockCondition;
        rule.systemUnlockType = SystemUnlockType::NeedBuildId;
        rule.buildId = 2;
        auto& manager = engine::SceneObject::Create("RestaurantManager").AddComponent<RestaurantManager>();
        manager.CurrentRestaurant();
        EventCenter::AddListener<Restaurant>("OnRestaurantUnlock", this, [this](Restaurant r) { unlocked.push_back(r); });
        return manager;
    }
    std::vector<Restaurant> unlocked;
};
}  // namespace

TEST_F(RestaurantUnlockTest, StarsEarnedHereOpenTheNextRestaurantAndTheAwaitedBuildOpensTheMap) {
    RestaurantManager& manager = MakeManager(true);
    StarSystem::AddStar(29);
    EXPECT_TRUE(unlocked.empty());
    StarSystem::AddStar(1);
    EXPECT_EQ(unlocked, (std::vector<Restaurant>{Restaurant::Restaurant2}));
    StarSystem::AddStar(1);
    EXPECT_EQ(unlocked.size(), 1u) << "announced once";

    EventCenter::Invoke("OnBuildComplete", 1);
    EXPECT_FALSE(manager.IsMapUnlock());
    EventCenter::Invoke("OnBuildComplete", 2);
    EXPECT_TRUE(manager.IsMapUnlock());
}

TEST_F(RestaurantUnlockTest, WithoutTheWorldMapNothingUnlocks) {
    RestaurantManager& manager = MakeManager(false);
    StarSystem::AddStar(40);
    EventCenter::Invoke("OnBuildComplete", 2);
    EXPECT_TRUE(unlocked.empty());
    EXPECT_FALSE(manager.IsMapUnlock());
}
