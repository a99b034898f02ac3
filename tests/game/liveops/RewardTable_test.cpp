/*
 * Tests the lookup of reward packs by id, on the shipped table for the data itself and on an empty
 * table for the failure path. The fixture registers the enum names ahead of any load and collects
 * the log, so that a lookup can be checked for its result and for the errors it leaves.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/log/Sinks.h"
#include "game/config/ConfigAssets.h"
#include "game/liveops/RewardTable.h"

using RewardSystem::RewardType;

namespace {

class RewardTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        ConfigAssets::RegisterEnumNames();
        engine::Log::AddSink(log);
    }
    void TearDown() override { engine::Log::RemoveSink(log); }

    engine::Application app;
    std::shared_ptr<engine::MemorySink> log = std::make_shared<engine::MemorySink>();
};

}  // namespace

TEST_F(RewardTableTest, TheShippedTableFindsItsPacksByIdWithTheirRewardsInOrder) {
    const RewardTable& table = ConfigAssets::Load<RewardTable>(RewardTable::kPath);
    ASSERT_FALSE(table.rewardPacksDict.empty());
    for (const auto& [id, pack] : table.rewardPacksDict) {
        const auto* found = table.GetRewardPackConfig(id);
        // Equal addresses mean that the lookup hands out the entry inside the table, not a copy of
        // it.
        ASSERT_EQ(found, &pack) << id;
        EXPECT_EQ(found->id, id) << "a pack carries its own id";
        EXPECT_FALSE(found->rewardConfigs.empty()) << id;
        for (const auto& reward : found->rewardConfigs) {
            // The range 0 to 4 also catches a negative kind, which would parse but make no reward.
            EXPECT_GE(static_cast<int>(reward.rewardType), 0) << id << ": every shipped entry makes a reward";
            EXPECT_LE(static_cast<int>(reward.rewardType), 4) << id;
        }
    }
    const auto* starter = table.GetRewardPackConfig("StarterPack");
    // Has to stop the test here, since the lines below go through the pointer.
    ASSERT_NE(starter, nullptr);
    ASSERT_EQ(starter->rewardConfigs.size(), 2u);
    EXPECT_EQ(starter->rewardConfigs[0].rewardType, RewardType::Money);
    EXPECT_EQ(starter->rewardConfigs[0].extraParam, "Normal");
    EXPECT_EQ(starter->rewardConfigs[1].rewardType, RewardType::Gem);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);
}

TEST_F(RewardTableTest, AMissingPackIsLoggedAndGivesNothing) {
    // A default table has no packs and needs no asset, so the single error comes from the lookup.
    RewardTable table;
    EXPECT_EQ(table.GetRewardPackConfig("Nope"), nullptr);
    EXPECT_TRUE(log->Contains("Reward pack with id Nope not found"));
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 1u);
}
