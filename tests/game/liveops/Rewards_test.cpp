/*
 * Follows rewards from their configuration to the wallet: RewardCreator turns a kind, an amount
 * and an extra text into a reward, which states its amount and text and then adds to
 * Data::Currency when granted. The fixture loads the shipped configuration and puts an in-memory
 * preference store beneath PlayerPrefs, where the level, the stars and the wallet are kept.
 * Cash-box rewards depend on that state at the moment they are asked, so the tests set rows and
 * stars around the calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "engine/log/Sinks.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/config/Config.h"
#include "game/config/MoneyConfig.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/GameTypes.h"
#include "game/framework/PlayerPrefs.h"
#include "game/liveops/MoneyReward.h"
#include "game/liveops/RewardCreator.h"
#include "game/liveops/RewardSystemManager.h"
#include "game/progression/StarSystem.h"

using namespace RewardSystem;

namespace {

// Level 1 of the shipped data with a cash-box list of the test's own.
class RewardsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes first, so the data loaded and the level written further down go through this
        // test's own store.
        app.SetService<engine::PreferenceStore>(store);
        engine::Log::AddSink(log);
        RegisterGameTypes();
        Config::LoadCFG();
        Data::LoadData();
        PlayerPrefs::SetInt("GameLevel", 1);
    }
    void TearDown() override { engine::Log::RemoveSink(log); }

    // Replaces the rows in the live configuration, numbering them from 0 in the order given, so
    // the row index matches the star count that picks it.
    static void CashBoxRows(std::vector<double> money) {
        auto& rows = Config::MoneyConfig().cashBoxConfigList;
        rows.clear();
        for (size_t i = 0; i < money.size(); ++i) rows.push_back({static_cast<int>(i), money[i]});
    }
    // Written under the key that LevelKeyOf gives for the stars, not under the bare STAR_KEY.
    static void Stars(int count) { PlayerPrefs::SetInt(StarSystem::LevelKeyOf(StarSystem::STAR_KEY), count); }
    bool Logged(const std::string& part) const { return log->Contains(part); }

    engine::Application app;
    std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
    std::shared_ptr<engine::MemorySink> log = std::make_shared<engine::MemorySink>();
};

}  // namespace

TEST_F(RewardsTest, ACashBoxRewardIsItsMultipleOfTheStarCountsRowTruncatedToTens) {
    struct Case {
        const char* what;
        std::vector<double> rows;
        int stars;
        double rate;
        double expected;
    };
    // Worked through: 1234 * 0.5 = 617 gives 610; 1234 * 0.001 = 1.234 truncates to 0 and pays 100
    // instead. With 7 stars and three rows, the last row gives 8000 * 0.25 = 2000. 16777217 is
    // 2^24 + 1, which a float rounds to 16777216, so times 10 it pays 167772160 and not 167772170.
    for (const Case& c : {
             Case{"617 truncates to tens", {1234, 5000}, 0, 0.5, 610},
             Case{"a value that truncates to 0 pays 100", {1234, 5000}, 0, 0.001, 100},
             Case{"the star count picks the row", {1234, 5000, 8000}, 1, 1, 5000},
             Case{"past the end the last row is used", {1234, 5000, 8000}, 7, 0.25, 2000},
             Case{"the row passes through single precision", {16777217}, 0, 10, 167772160},
             Case{"no 32-bit overflow", {4.0e9}, 0, 3, 1.2e10},
         }) {
        SCOPED_TRACE(c.what);
        CashBoxRows(c.rows);
        Stars(c.stars);
        auto reward = RewardCreator::CreateSingleReward(RewardType::Money, c.rate, MoneyReward::ExtraParam::MoneyBox);
        ASSERT_NE(reward, nullptr);
        EXPECT_DOUBLE_EQ(reward->GetRewardAmount(), c.expected);
    }
}

TEST_F(RewardsTest, TheCashBoxAmountFollowsTheStarsBetweenShowingAndGranting) {
    CashBoxRows({1000, 2000});
    auto reward = RewardCreator::CreateSingleReward(RewardType::Money, 1, "MoneyBox");
    EXPECT_EQ(reward->GetRewardAmountStr(), "1000");
    // The star is added after the reward was made and shown. The amount is worked out again on
    // granting, so row 1 pays 2000 although the text said 1000.
    Stars(1);
    const double before = Data::Currency().Cash();
    reward->GetReward("Money_Gain", "Test");
    EXPECT_DOUBLE_EQ(Data::Currency().Cash() - before, 2000);
    // A second wallet loaded from the store sees what was stored, not what the first one holds in
    // memory. The test calls no Save itself.
    CurrencyDataModel stored;
    stored.Load();
    EXPECT_DOUBLE_EQ(stored.Cash(), Data::Currency().Cash()) << "the grant saved the wallet";
}

TEST_F(RewardsTest, EachKindGrantsItsWholeAmountAndShowsItsText) {
    CurrencyDataModel& wallet = Data::Currency();
    // Cash keeps its amount and shortens the text, 12345 to "12.3K". Gems and tickets drop the
    // fraction, 2.9 to 2 and 3.7 to 3, without rounding up.
    auto cash = RewardCreator::CreateSingleReward(RewardType::Money, 12345, "Bonus");
    auto gems = RewardCreator::CreateSingleReward(RewardType::Gem, 2.9, "");
    auto tickets = RewardCreator::CreateSingleReward(RewardType::Ticket, 3.7, "");
    // 4e12 lies far above the 32-bit maximum of 2147483647, where the text stops. This reward is
    // shown but not granted here.
    auto tokens = RewardCreator::CreateSingleReward(RewardType::Token, 4e12, "");
    EXPECT_DOUBLE_EQ(cash->GetRewardAmount(), 12345) << "any text but MoneyBox pays the amount";
    EXPECT_EQ(cash->GetRewardAmountStr(), "12.3K");
    EXPECT_EQ(gems->GetRewardAmountStr(), "2");
    EXPECT_EQ(tickets->GetRewardAmountStr(), "3");
    EXPECT_EQ(tokens->GetRewardAmountStr(), "2147483647") << "a huge amount saturates instead of wrapping";

    cash->GetReward("Money_Gain", "Test");
    gems->GetReward("Gem_Gain", "Test");
    tickets->GetReward("Ticket_Gain", "Test");
    EXPECT_DOUBLE_EQ(wallet.Cash(), 12345);
    EXPECT_DOUBLE_EQ(wallet.GemCount(), 2);
    EXPECT_EQ(wallet.TicketCount(), 3);
    for (auto& r : {cash, gems, tickets, tokens}) {
        EXPECT_TRUE(r->CanGetReward());
        EXPECT_FALSE(r->IsUniqueReward());
        EXPECT_FALSE(r->GetRewardIcon().empty()) << "every currency has its icon";
    }
}

TEST_F(RewardsTest, KindsWithoutARewardMakeNothingAndAPackSkipsThemWithAWarning) {
    // The cast value 17 matches no kind with a reward, so an unknown number from a configuration
    // is covered too.
    for (RewardType none : {RewardType::NULL_, RewardType::AbilityItem, static_cast<RewardType>(17)})
        EXPECT_EQ(RewardCreator::CreateSingleReward(none, 5, ""), nullptr);

    RewardConfig::RewardPackConfig config;
    config.id = "Mixed";
    config.rewardConfigs = {{RewardType::Ticket, 2, ""}, {RewardType::NULL_, 5, ""}, {RewardType::Gem, 3, ""}};
    auto pack = RewardCreator::CreateRewardPack(&config);
    // The entry without a reward keeps its place, so positions in the pack match those in the
    // configuration and the warning's "entry 1" means the second one.
    ASSERT_EQ(pack->rewards.size(), 3u);
    pack->GetReward("_Cat", "_Src");
    EXPECT_EQ(Data::Currency().TicketCount(), 2);
    EXPECT_DOUBLE_EQ(Data::Currency().GemCount(), 3) << "the entries after the empty one are still granted";
    EXPECT_TRUE(Logged("Reward pack Mixed: entry 1 has no reward kind"));
}

TEST_F(RewardsTest, AShippedPackIsGrantedInOrderAndAMissingIdMakesAnEmptyPack) {
    // Empty category and source texts don't stop the grant.
    RewardSystemManager::GrantRewardPack("StarterPack", "", "");
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), 500);
    EXPECT_DOUBLE_EQ(Data::Currency().GemCount(), 10);

    auto missing = RewardCreator::CreateRewardPack("NoSuchPack");
    // An unknown id gives a pack without rewards, not a null pointer, and leaves the lookup's
    // message in the log.
    EXPECT_TRUE(missing->rewards.empty());
    EXPECT_TRUE(Logged("Reward pack with id NoSuchPack not found"));
}

TEST_F(RewardsTest, ARewardSharesItsConfigWithItsMaker) {
    auto config = RewardCreator::CreateSingleRewardConfig(RewardType::Money, 100, "Normal");
    auto reward = RewardCreator::CreateSingleReward(config);
    // Changed after the reward was made, and the reward follows from 100 to 250, so it reads the
    // shared config when asked. Anyone reusing a config for several rewards changes them all.
    config->amount = 250;
    EXPECT_DOUBLE_EQ(reward->GetRewardAmount(), 250);
}
