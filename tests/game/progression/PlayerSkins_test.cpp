/*
 * Checks which skin the player wears, how skins come to be owned, and when the skin feature opens.
 * The fixture gives each test an empty in-memory save with the shipped config loaded on top. Most
 * checks go through the manager's static methods and then read the stored text to see that the
 * change was saved. One test creates a manager object, because opening the feature depends on an
 * active object that listens for completed builds.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/log/Sinks.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/config/Config.h"
#include "game/config/GamePlayConfig.h"
#include "game/config/SundryConfig.h"
#include "game/framework/Data.h"
#include "game/framework/EventCenter.h"
#include "game/framework/GameTypes.h"
#include "game/framework/PlayerPrefs.h"
#include "game/liveops/RewardCreator.h"
#include "game/progression/PlayerSkinManager.h"

namespace {

class PlayerSkinsTest : public ::testing::Test {
protected:
    PlayerSkinsTest() {
        // The in-memory store goes in before Data::LoadData and the level are touched, so both
        // work on an empty save.
        app.SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
        RegisterGameTypes();
        Config::LoadCFG();
        Data::LoadData();
        PlayerPrefs::SetInt("GameLevel", 1);
        app.Scenes().LoadEmptyScene("Start");
        engine::Log::AddSink(sink);
    }
    // The log's list of sinks is shared by the whole process, so a sink left in it would go on
    // receiving the lines of later tests.
    ~PlayerSkinsTest() override { engine::Log::RemoveSink(sink); }

    PlayerSkinManager& StartManager() {
        auto& object = engine::SceneObject::Create("PlayerSkinManager");
        return object.AddComponent<PlayerSkinManager>();
    }

    engine::Application app;
    std::shared_ptr<engine::MemorySink> sink = std::make_shared<engine::MemorySink>();
};

TEST_F(PlayerSkinsTest, AFreshSaveWearsTheFirstStyleAndOwnsOnlyWhatIsIncluded) {
    EXPECT_EQ(PlayerSkinManager::CurrentPlayerSkinName(), PlayerSkinName::Style1);
    EXPECT_FALSE(PlayerSkinManager::IsChooseSkinDone());
    EXPECT_FALSE(PlayerSkinManager::IsUnlock());
    EXPECT_DOUBLE_EQ(PlayerSkinManager::TotalSkinCashSpend(), 0);
    for (const SkinItemConfig& row : PlayerSkinManager::GetPlayerSkinConfig().allSkinItemList)
        EXPECT_FALSE(PlayerSkinManager::IsOwned(row)) << PlayerSkinNameText(row.playerSkinName);

    // The loop above shows that no row in the table is owned on a fresh save, so a row of the
    // Included kind has to be made by hand.
    SkinItemConfig included;
    included.activeMothod = ActiveMothod::Event;
    included.eventType = SkinEventType::Included;
    EXPECT_TRUE(PlayerSkinManager::IsOwned(included));
}

TEST_F(PlayerSkinsTest, AStoredSkinWithoutARowFallsBackToTheFirstRowAndLogs) {
    // No row has the value 17. The lookup still returns a row, the first one, so callers get a
    // usable pointer from a stale save.
    PlayerPrefs::SetInt(PlayerSkinManager::kCurrentSkinKey, 17);
    const SkinItemConfig* row = PlayerSkinManager::CurrentPlayerSkinConfig();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->playerSkinName, PlayerSkinManager::GetPlayerSkinConfig().allSkinItemList.front().playerSkinName);
    EXPECT_TRUE(sink->Contains("skin 17 has no row")) << "the fallback is logged";
}

TEST_F(PlayerSkinsTest, VideosOwnASkinOnlyOnceEnoughWereWatchedAndTheCountIsStored) {
    const SkinItemConfig* row = PlayerSkinManager::GetPlayerSkinConfig().GetSkinItemConfig(PlayerSkinName::Style3);
    ASSERT_NE(row, nullptr);
    // The loop below relies on a requirement of three videos. If the table changes, the test stops
    // here with a clear cause.
    ASSERT_EQ(row->requiredAd, 3);
    for (int watched = 1; watched <= 3; ++watched) {
        PlayerSkinManager::AddSkinRvRequireCount(PlayerSkinName::Style3);
        // False after the first and second video and true after the third, so reaching the
        // required number is enough.
        EXPECT_EQ(PlayerSkinManager::CheckSkinDataRvEnough(PlayerSkinName::Style3), watched == 3) << watched;
    }
    // Each skin has its own record, stored as JSON under a key that ends in the skin's name.
    const std::string stored = PlayerPrefs::GetString("defaultPlayerSkinDataStyle3", "");
    EXPECT_NE(stored.find("\"watchedAd\":3"), std::string::npos) << stored;
}

TEST_F(PlayerSkinsTest, AnUnreadableRecordStartsFreshAndLogs) {
    // The broken text has to be stored before GetData asks for this skin, because that is when the
    // record is read. The result is a default record: not active, no videos watched.
    PlayerPrefs::SetString("defaultPlayerSkinDataStyle4", "{not json");
    const SkinItemData& data = PlayerSkinManager::GetPlayerSkinDataModel().GetData(PlayerSkinName::Style4);
    EXPECT_FALSE(data.isActive);
    EXPECT_EQ(data.watchedAd, 0);
    EXPECT_TRUE(sink->Contains("数据反序列化失败"));
}

TEST_F(PlayerSkinsTest, TheRuleBuildOpensTheFeatureOnlyWhileTheManagerIsActive) {
    int unlocks = 0;
    int key = 0;
    // The listener captures a local by reference, so it is removed under the same key before the
    // test returns.
    EventCenter::AddListener("OnSkinSystemUnlock", &key, [&unlocks] { ++unlocks; });
    PlayerSkinManager& manager = StartManager();
    // The build id comes from the shipped rule, so the test still holds if the table names another
    // build.
    const int ruleBuild = Config::GamePlayConfig().GlobalGameConfig().skinUnlockCondition.buildId;

    manager.Owner().SetActive(false);
    EventCenter::Invoke("OnBuildComplete", ruleBuild);
    EXPECT_FALSE(PlayerSkinManager::IsUnlock()) << "an inactive manager no longer listens";

    manager.Owner().SetActive(true);
    // Any build other than the one in the rule leaves the feature closed, even with the manager
    // listening.
    EventCenter::Invoke("OnBuildComplete", ruleBuild + 1);
    EXPECT_FALSE(PlayerSkinManager::IsUnlock());
    EventCenter::Invoke("OnBuildComplete", ruleBuild);
    EXPECT_TRUE(PlayerSkinManager::IsUnlock());
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerSkinUnlock", 0), 1);
    EXPECT_EQ(unlocks, 1);
    // The feature is already open, so completing the same build again raises no second event.
    EventCenter::Invoke("OnBuildComplete", ruleBuild);
    EXPECT_EQ(unlocks, 1) << "unlocked for good";
    EventCenter::RemoveListener("OnSkinSystemUnlock", &key);
}

TEST_F(PlayerSkinsTest, ASkinRewardIsGrantableUntilOwnedAndNeverWithTheSwitchOff) {
    // The skin is chosen by the name in the text argument. The amount is 0 and the skin is granted
    // all the same.
    auto reward = RewardSystem::RewardCreator::CreateSingleReward(RewardSystem::RewardType::Skin, 0, "Style5");
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(reward->CanGetReward());
    // Taking the reward activates the skin and saves its record. That is why the same reward
    // object then refuses to be taken again.
    reward->GetReward("", "");
    EXPECT_TRUE(PlayerSkinManager::GetPlayerSkinDataModel().GetData(PlayerSkinName::Style5).isActive);
    EXPECT_FALSE(reward->CanGetReward()) << "owned now";
    EXPECT_NE(PlayerPrefs::GetString("defaultPlayerSkinDataStyle5", "").find("\"isActive\":true"), std::string::npos);

    // Style6 is not owned, so the refusal below comes from the switch and not from ownership.
    auto other = RewardSystem::RewardCreator::CreateSingleReward(RewardSystem::RewardType::Skin, 0, "Style6");
    Config::SundryConfig().needSkinSystem = false;
    EXPECT_FALSE(other->CanGetReward());
}

}  // namespace
