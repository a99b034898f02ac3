/*
 * Checks the saved data models: their defaults, the preference keys and JSON they write, and how
 * they cope with damaged records. Setters write through to the preferences at once, while reads
 * fill in defaults in memory only. Loaded models belong to the current application, so a test that
 * wants stored text read afresh starts another application, sometimes over the same preference
 * store. Level data must be loaded before the per-level lookups, which take the current level from
 * the GameLevel preference.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Application.h"
#include "engine/log/Sinks.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/framework/Data.h"
#include "game/framework/GameDataModel.h"
#include "game/framework/GlobalDataModel.h"
#include "game/framework/ItemRecordDataModel.h"
#include "game/framework/ModelManager.h"
#include "game/framework/PlayerPrefs.h"
#include "game/framework/QuestDataModel.h"
#include "game/framework/WorldDataModel.h"

namespace {

class ModelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::AddSink(log);
        // Twelve levels, so 12 is the last valid one and the level test expects 13 to be out of
        // range.
        Data::LoadData(12);
    }
    void TearDown() override { engine::Log::RemoveSink(log); }
    engine::Application app;
    std::shared_ptr<engine::MemorySink> log = std::make_shared<engine::MemorySink>();
};

}  // namespace

TEST_F(ModelsTest, FreshStoreDefaults) {
    EXPECT_EQ(Data::World().GetUpgradeLevel(UpgradeType::Capacity), 1);
    EXPECT_EQ(Data::ItemRecordData().GetItemSellCount(ItemType::Cola), 0);
    EXPECT_EQ(Data::Quest().QuestIdx(), 1);
    EXPECT_EQ(Data::GlobalData().Level(), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("defaultWorldDataKey")) << "reads add entries in memory only";
}

TEST_F(ModelsTest, PerLevelRecordsUseTheRestaurantNameOneBelowTheLevel) {
    struct Case {
        int level;
        std::string key;
    };
    // The name is looked up at level - 1: level 2 gives Restaurant1 and level 11 gives
    // Restaurant10. Index 0 gives NULL, and index 11 has no name, so the bare number becomes the
    // prefix.
    for (Case c : {Case{1, "NULLGameDataKey"}, Case{2, "Restaurant1GameDataKey"}, Case{11, "Restaurant10GameDataKey"},
                   Case{12, "11GameDataKey"}}) {
        PlayerPrefs::SetInt("GameLevel", c.level);
        // Any write would do here; queuing a level makes the current level's record appear under
        // its key.
        Data::Game().EqueueNotGetRewardLevel(c.level);
        EXPECT_TRUE(PlayerPrefs::HasKey(c.key)) << c.key;
    }
    PlayerPrefs::SetInt("GameLevel", 13);
    EXPECT_THROW(Data::GetCurrentLevelData(), std::out_of_range);
}

TEST_F(ModelsTest, RecordsAreWrittenThroughInTheirJsonForm) {
    // A level of 0 reads back as 1, the lowest level.
    Data::World().SetUpgradeLevel(UpgradeType::MoveSpeed, 0);
    EXPECT_EQ(Data::World().GetUpgradeLevel(UpgradeType::MoveSpeed), 1);
    Data::World().SetUpgradeLevel(UpgradeType::MoveSpeed, 3);
    auto world = nlohmann::json::parse(PlayerPrefs::GetString("defaultWorldDataKey"));
    // Upgrades are keyed by the number of the enum value, whereas the item counts below are keyed
    // by the item's name. Changing either form would lose existing saves.
    EXPECT_EQ(world["upgradeData"]["102"], 3);

    Data::ItemRecordData().AddItemSellCount(ItemType::Hamburger, 1);
    Data::ItemRecordData().AddItemSellCount(ItemType::Hamburger, 1);
    EXPECT_EQ(Data::ItemRecordData().GetItemSellCount(ItemType::Hamburger), 2);
    auto items = nlohmann::json::parse(PlayerPrefs::GetString("defaultItemRecordKey"));
    EXPECT_EQ(items["itemSellCountData"]["Hamburger"], 2);

    Data::Quest().SetQuestIdx(4);
    // The quest index is a plain integer preference, not part of a JSON record.
    EXPECT_EQ(PlayerPrefs::GetInt("QuestIdxKey"), 4);
}

TEST_F(ModelsTest, ClearingUpgradesResetsTheStoredUpgradesAndWritesNothingElse) {
    Data::World().SetUpgradeLevel(UpgradeType::Capacity, 4);
    Data::World().SetUpgradeLevel(UpgradeType::GlobalCashMul, 2);
    Data::World().ClearUpgradeLevel();
    EXPECT_EQ(Data::World().GetUpgradeLevel(UpgradeType::Capacity), 1);
    EXPECT_EQ(Data::World().GetUpgradeLevel(UpgradeType::GlobalCashMul), 1);
    auto world = nlohmann::json::parse(PlayerPrefs::GetString("defaultWorldDataKey"));
    // Clearing sets the stored entries back to 1 instead of erasing them, and adds none for
    // upgrades that were never set.
    EXPECT_EQ(world["upgradeData"], (nlohmann::json{{"101", 1}, {"104", 1}}));
}

TEST_F(ModelsTest, TheQueueOfUnclaimedLevelsSurvivesAReload) {
    Data::Game().EqueueNotGetRewardLevel(3);
    Data::Game().EqueueNotGetRewardLevel(5);
    // The empty deleter lets a second application use the store without owning it. The fixture's
    // application keeps ownership and outlives the second one.
    auto store = std::shared_ptr<engine::PreferenceStore>(&PlayerPrefs::Store(), [](auto*) {});
    engine::Application next;  // a new run over the same store
    // The store has to be in place before data is loaded, or the models would read from another
    // one.
    next.SetService(store);
    Data::LoadData(2);
    // First in, first out: 3 was queued before 5. Taking from the empty queue throws.
    EXPECT_EQ(Data::Game().DequeueNotGetRewardLevel(), 3);
    EXPECT_TRUE(log->Contains("3Dequene1"));
    EXPECT_EQ(Data::Game().DequeueNotGetRewardLevel(), 5);
    EXPECT_THROW(Data::Game().DequeueNotGetRewardLevel(), std::out_of_range);
}

TEST_F(ModelsTest, BrokenRecordsStartEmptyAndKeepUnreadableText) {
    struct Case {
        std::string text;
        bool keptAside;
    };
    // The text "null" is valid JSON with nothing in it to save, so no copy is kept. The other two,
    // a syntax error and a number where a map belongs, are copied to the _Unreadable key.
    for (Case c : {Case{"null", false}, Case{"{not json", true}, Case{"{\"upgradeData\": 5}", true}}) {
        // A model already loaded would not look at the changed text, so each case reads through a
        // new application.
        engine::Application run;
        PlayerPrefs::SetString("defaultWorldDataKey", c.text);
        log->Clear();
        EXPECT_EQ(Data::World().GetUpgradeLevel(UpgradeType::Capacity), 1) << c.text;
        EXPECT_TRUE(log->Contains("Json:WorldData数据反序列化失败,data置空")) << c.text;
        EXPECT_EQ(PlayerPrefs::GetString("defaultWorldDataKey"), c.text) << "the text stays until the next save";
        EXPECT_EQ(PlayerPrefs::HasKey("defaultWorldDataKey_Unreadable"), c.keptAside) << c.text;
    }
}

// A saved whole number read back through a cast would be undefined: 1e20 once came back as INT_MIN.
TEST_F(ModelsTest, SavedWholeNumbersThatAreFractionsOrOutOfRangeMakeTheRecordUnreadable) {
    struct Case {
        const char* key;
        std::string text;
        // Triggers the load of the record and checks that it came back empty.
        std::function<void()> read;
    };
    // Level 1 is the default, so neither 1e20 nor 2.5 was taken over or rounded.
    const auto world = [] { EXPECT_EQ(Data::World().GetUpgradeLevel(UpgradeType::Capacity), 1); };
    // For [2, 1e20] the valid 2 is dropped too: one bad number discards the whole list.
    const auto levels = [] { EXPECT_THROW(Data::Game().DequeueNotGetRewardLevel(), std::out_of_range) << "nothing queued"; };
    const Case cases[] = {
        {"defaultWorldDataKey", R"({"upgradeData": {"101": 1e20}})", world},
        {"defaultWorldDataKey", R"({"upgradeData": {"101": 2.5}})", world},
        {"NULLGameDataKey", R"({"notGetRewardLevelList": [2, 1e20]})", levels},
        {"NULLGameDataKey", R"({"notGetRewardLevelList": [-3e9]})", levels},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto store = std::shared_ptr<engine::PreferenceStore>(&PlayerPrefs::Store(), [](auto*) {});
        engine::Application run;
        run.SetService(store);
        // The store is shared by all cases, so what the previous one left, its _Unreadable copy
        // included, is wiped first.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString(c.key, c.text);
        Data::LoadData(2);
        c.read();
        EXPECT_EQ(PlayerPrefs::GetString(std::string(c.key) + "_Unreadable"), c.text);
    }
}

TEST_F(ModelsTest, OneModelPerTypeAndId) {
    auto& a = ModelManager::GetModel<WorldDataModel>("default");
    auto& b = ModelManager::GetModel<WorldDataModel>("default");
    auto& c = ModelManager::GetModel<WorldDataModel>("other");
    // The same type and id give the same object; another id gives a separate one.
    EXPECT_EQ(&a, &b);
    EXPECT_NE(&a, &c);
    // Default is already taken for this type, so a second registration is reported in the log.
    ModelManager::Register(std::make_shared<WorldDataModel>(), typeid(WorldDataModel), "WorldDataModel", "default");
    EXPECT_TRUE(log->Contains("数据模型重复注册！WorldDataModel_default"));
}
