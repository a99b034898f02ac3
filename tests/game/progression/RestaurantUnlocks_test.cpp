/*
 * Checks how earned stars open the second restaurant, how a completed build opens the map, and how
 * the list of restaurant records holds up under changes and bad saved values. MakeManager sets the
 * config first, then creates the manager and collects its announcements in a list. The tests add
 * stars or raise the build event themselves, so most of them need no spot and no frame. Results
 * are read from the announcements, the manager or the saved text.
 */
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
    // The config is changed before the manager exists, so the manager sees these rules from its
    // start. The map rule is pointed at build 2.
    RestaurantManager& MakeManager(bool needWorldMap) {
        Config::SundryConfig().needWorldMap = needWorldMap;
        auto& rule = Config::GamePlayConfig().GlobalGameConfig().worldMapUnlockCondition;
        rule.systemUnlockType = SystemUnlockType::NeedBuildId;
        rule.buildId = 2;
        auto& manager = engine::SceneObject::Create("RestaurantManager").AddComponent<RestaurantManager>();
        manager.CurrentRestaurant();
        // The fixture's own address is the key here, so a second listener for the same event needs
        // another one.
        EventCenter::AddListener<Restaurant>("OnRestaurantUnlock", this, [this](Restaurant r) { unlocked.push_back(r); });
        return manager;
    }
    std::vector<Restaurant> unlocked;
    int records_ = 0;  // key of a second listener
};
}  // namespace

TEST_F(RestaurantUnlockTest, StarsEarnedHereOpenTheNextRestaurantAndTheAwaitedBuildOpensTheMap) {
    RestaurantManager& manager = MakeManager(true);
    // 29 stars are one short of 30, the next one reaches it, and a 31st does not announce the
    // restaurant again.
    StarSystem::AddStar(29);
    EXPECT_TRUE(unlocked.empty());
    StarSystem::AddStar(1);
    EXPECT_EQ(unlocked, (std::vector<Restaurant>{Restaurant::Restaurant2}));
    StarSystem::AddStar(1);
    EXPECT_EQ(unlocked.size(), 1u) << "announced once";

    // Build 1 is not the one in the rule, so the map stays closed until build 2.
    EventCenter::Invoke("OnBuildComplete", 1);
    EXPECT_FALSE(manager.IsMapUnlock());
    EventCenter::Invoke("OnBuildComplete", 2);
    EXPECT_TRUE(manager.IsMapUnlock());
}

TEST_F(RestaurantUnlockTest, WithoutTheWorldMapNothingUnlocks) {
    RestaurantManager& manager = MakeManager(false);
    // 40 stars and build 2 would satisfy both rules; the world map switch alone keeps them from
    // opening anything.
    StarSystem::AddStar(40);
    EventCenter::Invoke("OnBuildComplete", 2);
    EXPECT_TRUE(unlocked.empty());
    EXPECT_FALSE(manager.IsMapUnlock());
}

// A listener that adds records moves the list under the record being unlocked; what it writes into
// the unlocked record must survive, and no stray record may appear.
TEST_F(RestaurantUnlockTest, ListenerThatAddsRecordsKeepsTheUnlockedRecordIntact) {
    MakeManager(true);
    EventCenter::AddListener<Restaurant>("OnRestaurantUnlock", &records_, [](Restaurant r) {
        // Asking for a restaurant without a record adds one, so this loop adds up to eight while
        // the unlock is still being announced. A reference taken before the loop could point to
        // freed memory, so the record of r is looked up again before it is written.
        for (int t = 3; t <= 10; ++t) RestaurantManager::GetRestaurantData(static_cast<Restaurant>(t));
        RestaurantManager::GetRestaurantData(r).lastGetRewardTime = 42;
    });
    StarSystem::AddStar(30);
    ASSERT_EQ(unlocked, (std::vector<Restaurant>{Restaurant::Restaurant2}));

    const auto& records = RestaurantManager::RestaurantData().restaurantDatas;
    int seen = 0;
    for (const auto& r : records) {
        // A write through a stale reference could leave a record with a type outside 1 to 10, or a
        // second one for Restaurant2, which the count below would show.
        EXPECT_GE(static_cast<int>(r.restaurantType), 1);
        EXPECT_LE(static_cast<int>(r.restaurantType), 10);
        if (r.restaurantType != Restaurant::Restaurant2) continue;
        ++seen;
        EXPECT_TRUE(r.isUnlock);
        EXPECT_EQ(r.lastGetRewardTime, 42);
    }
    EXPECT_EQ(seen, 1);
}

// A claim saved before 1970 once counted as decades away: the longest offline reward, taken silently.
TEST_F(RestaurantUnlockTest, AClaimSavedBefore1970IsTakenAsNowLoggedAndKeptAside) {
    // The second time is one day before 1970: -86400 = -(24 * 3600). The text is kept in a
    // variable because it is compared with the copy set aside.
    const std::string saved =
        R"([{"restaurantType": 1, "isUnlock": true, "lastGetRewardTime": 100}, {"restaurantType": 2, "isUnlock": true, "lastGetRewardTime": -86400}])";
    PlayerPrefs::SetString("defaultRestaurant_Data", saved);
    // Taken before the records are first read, so the comparison still holds if the clock moves on
    // in between.
    const int64_t now = TrustedNowSeconds();
    // The valid time in the same list is kept; the replacement applies to the negative one.
    EXPECT_EQ(RestaurantManager::GetRestaurantData(Restaurant::Restaurant1).lastGetRewardTime, 100);
    EXPECT_GE(RestaurantManager::GetRestaurantData(Restaurant::Restaurant2).lastGetRewardTime, now);
    // The copy set aside is the whole saved text and not just the bad record.
    EXPECT_EQ(PlayerPrefs::GetString("defaultRestaurant_Data_Unreadable"), saved);
    EXPECT_TRUE(log->Contains("lastGetRewardTime"));
    EXPECT_EQ(PlayerPrefs::GetString("defaultRestaurant_Data").find("-86400"), std::string::npos) << "the mended list is saved";
}
