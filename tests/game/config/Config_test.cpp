/*
 * Reads the shipped configuration the way the game does and checks that its assets load, its links
 * lead to files and its values fit together. The shipped tests share a fixture that loads the
 * tables and starts with no remote values. They set the saved game level or serve new groups to
 * see which answers follow. The tests at the end use small data sets or inline JSON to check the
 * errors for bad keys and links.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/core/Application.h"
#include "engine/data/Resources.h"
#include "engine/log/Sinks.h"
#include "engine/sdk/LocalRemoteConfig.h"
#include "game/config/BuildPopPanelTable.h"
#include "game/config/BuildTable.h"
#include "game/config/Config.h"
#include "game/config/ExperienceConfig.h"
#include "game/config/GamePlayConfig.h"
#include "game/config/IconConfig.h"
#include "game/config/LockTable.h"
#include "game/config/MiscSetting.h"
#include "game/config/MoneyConfig.h"
#include "game/config/SceneVariablesConfig.h"
#include "game/config/SelectBuildTable.h"
#include "game/config/SundryConfig.h"
#include "game/config/cfg/Tables.h"
#include "game/framework/ABTestManager.h"
#include "game/framework/Data.h"
#include "game/framework/PlayerPrefs.h"

using ABTest::ABTestManager;
using RestaurantSystem::Restaurant;

namespace {

// The shipped data, with a remote configuration that holds no values yet.
class ShippedConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::AddSink(log);
        // No Resources service is installed here, so the default one reads the shipped data.
        remote = std::make_shared<engine::LocalRemoteConfig>(app.MainThread());
        app.SetService<engine::RemoteConfigClient>(remote);
        Config::LoadCFG();
        Data::LoadData();
    }
    void TearDown() override { engine::Log::RemoveSink(log); }

    // Runs 41 frames of 0.25 s, which is 10.25 s and just past the ten-second re-read. The values
    // count for tests that are not yet final, so read the groups once before calling this.
    void ServeAndReRead(engine::RemoteConfigClient::Defaults values) {
        remote->SetRemoteValues(std::move(values));
        remote->FetchAsync(0, {});
        remote->Activate();
        for (int i = 0; i < 41; ++i) {
            app.Tick(0.25f);
            ABTestManager::UpdateRemoteConfigInRuntime();
        }
    }

    engine::Application app;
    std::shared_ptr<engine::LocalRemoteConfig> remote;
    std::shared_ptr<engine::MemorySink> log = std::make_shared<engine::MemorySink>();
};

}  // namespace

TEST_F(ShippedConfigTest, MaxLevelIsTheLevelTableRowCount) {
    EXPECT_EQ(Config::MaxLevel(), 2);
    EXPECT_EQ(Data::LevelCount(), 2);
    EXPECT_EQ(Config::GetLevelConfig(Restaurant::Restaurant2).restaurant, Restaurant::Restaurant2);
    // The table has rows for two levels, and asking for a third throws instead of answering with
    // another level.
    EXPECT_THROW(Config::GetLevelConfig(Restaurant::Restaurant3), std::out_of_range);
    EXPECT_FALSE(log->Contains("no scene configuration"));
}

TEST_F(ShippedConfigTest, PerLevelValuesFollowTheCurrentLevel) {
    // The reference is taken once and used for both levels. It answers 3.5 on level 2 and 3.0 on
    // level 1, so the values are looked up at each call and not when the object is obtained.
    const SundryConfig& sundry = Config::SundryConfig();
    PlayerPrefs::SetInt("GameLevel", 2);
    EXPECT_FLOAT_EQ(sundry.CustomerSpawnInterval(), 3.5f);
    EXPECT_DOUBLE_EQ(sundry.InitialCash(), 500);
    EXPECT_EQ(Config::GetCurrentLevelConfig().restaurant, Restaurant::Restaurant2);
    EXPECT_EQ(SundryConfig::GetTableTipsCash(1), 10);

    PlayerPrefs::SetInt("GameLevel", 1);
    EXPECT_FLOAT_EQ(sundry.CustomerSpawnInterval(), 3.0f);
    EXPECT_EQ(Config::GetCurrentLevelConfig().restaurant, Restaurant::Restaurant1);
    EXPECT_EQ(SundryConfig::GetTableTipsCash(1), 5);
    EXPECT_EQ(SundryConfig::GetTableTipsCash(4), 16);
    EXPECT_EQ(SundryConfig::GetTotalTableFood(2), 4);
    // Tables are numbered from 1 to 4 on this level, so 0 and 5 are the nearest numbers outside.
    EXPECT_THROW(SundryConfig::GetTableTipsCash(0), std::out_of_range);
    EXPECT_THROW(SundryConfig::GetTableTipsCash(5), std::out_of_range);

    // Level 3 has no row, and the error appears when a value is read, not when the level is set.
    PlayerPrefs::SetInt("GameLevel", 3);
    EXPECT_THROW(sundry.PlayerSpeed_Base(), cfg::KeyNotFoundError);
}

TEST_F(ShippedConfigTest, FirstCounterIsAffordableWithTheStartingCash) {
    ABTestManager::GetABTestRemoteData();
    for (int level : {1, 2}) {
        PlayerPrefs::SetInt("GameLevel", level);
        double cash = Config::SundryConfig().InitialCash();
        const SceneVariablesConfig& scene = Config::GetCurrentLevelConfig();
        // Both variants are checked because a player may be in either group. On level 1 the
        // counter costs 50 in one and 60 in the other, and the starting cash must cover both.
        for (BuildTable* table : {&scene.build_A.Get(), &scene.build_B.Get()}) {
            // Fills the lookup by id that GetBuildConfig uses on the next line.
            table->LoadBuildDict();
            const BuildConfig* counter = table->GetBuildConfig(level == 1 ? 1131 : 2001);
            // Stops the test here, since the next line follows the pointer.
            ASSERT_NE(counter, nullptr);
            EXPECT_LE(counter->GetBuildLevelConfig(0).cost, cash) << "level " << level;
        }
    }
}

TEST_F(ShippedConfigTest, EveryShippedAssetReads) {
    EXPECT_EQ(Config::GamePlayConfig().GlobalGameConfig().sceneType, GlobalGameConfig::SceneType::Grass);
    EXPECT_TRUE(Config::GamePlayConfig().ABTestConfig().IsInitlized);
    // Two calls must return the same object, so references that callers hold stay valid and the
    // asset is not read anew.
    EXPECT_EQ(&Config::GamePlayConfig(), &Config::GamePlayConfig());
    EXPECT_FLOAT_EQ(Config::GamePlayConfig().NpcConfig().TakeCarFoodCustomerCreateProb(), 0.7f);
    EXPECT_FALSE(Config::Icon().moneyIcon.empty());
    EXPECT_FALSE(ConfigAssets::Load<MiscSetting>(MiscSetting::kPath).gemIcon.empty());
    for (Restaurant level : {Restaurant::Restaurant1, Restaurant::Restaurant2}) {
        const SceneVariablesConfig& scene = Config::GetLevelConfig(level);
        EXPECT_FALSE(scene.WorldConfig().itemCellConfigs.empty());
        for (const auto* link : {&scene.exp_A, &scene.exp_B}) EXPECT_FALSE(link->Get().experienceData.empty());
        // There is no expectation on these dictionary loads. An exception thrown while loading is
        // what fails the test.
        for (const auto* link : {&scene.lock_A, &scene.lock_B}) link->Get().LoadDict();
        for (const auto* link : {&scene.buildPop_A, &scene.buildPop_B}) link->Get().LoadBuildPopDict();
        for (const auto* link : {&scene.moneyConfig_A, &scene.moneyConfig_B}) EXPECT_FALSE(link->Get().cashBoxConfigList.empty());
    }
    for (const char* path : {"Configs/SelectBuildTableA", "Configs/SelectBuildTableB"})
        ConfigAssets::Load<SelectBuildTable>(path).LoadDict();
}

TEST_F(ShippedConfigTest, EveryAssetLinkOfTheLevelConfigurationsLeadsToAFile) {
    auto& resources = engine::Resources::Current();
    for (const char* path : {"Configs/SceneVariablesConfig/SceneVariablesConfig_1", "Configs/SceneVariablesConfig/SceneVariablesConfig_2"}) {
        // Goes through the raw JSON, so link fields are covered without being named here,
        // including ones added later.
        auto doc = resources.TryLoadJson(path);
        ASSERT_TRUE(doc) << path;
        for (const auto& [field, value] : doc->items()) {
            // The type is tested first because reading a number or a list as a string would throw.
            // The rfind call asks whether the text starts with "Configs/", so an empty link is
            // passed over too.
            if (!value.is_string() || value.get<std::string>().rfind("Configs/", 0) != 0) continue;
            EXPECT_TRUE(resources.Exists(value.get<std::string>())) << path << " field " << field << ": " << value;
        }
    }
}

// Each currency icon ships as a sprite the resource folder finds and as a 64x64 PNG image.
TEST_F(ShippedConfigTest, TheCurrencyIconsShip) {
    const IconConfig& icons = Config::Icon();
    for (const std::string& name : {icons.moneyIcon, icons.gemIcon, icons.expIcon, icons.ticketIcon}) {
        EXPECT_TRUE(engine::Resources::Current().Exists("Icons/" + name)) << name;
        std::ifstream png(engine::Resources::Current().DataRoot() / "Resources" / "Icons" / (name + ".png"), std::ios::binary);
        // Room for the signature, the length and name of the first chunk, and the width and height
        // at offsets 16 and 20.
        unsigned char head[24] = {};
        png.read(reinterpret_cast<char*>(head), sizeof head);
        // The stream is good only if all 24 bytes were read, so a missing file and one cut short
        // both stop here.
        ASSERT_TRUE(png) << name << ".png";
        EXPECT_EQ(std::string(reinterpret_cast<char*>(head), 8), std::string("\x89PNG\r\n\x1a\n", 8)) << name;
        EXPECT_EQ(std::string(reinterpret_cast<char*>(head + 12), 4), "IHDR") << name;
        // PNG stores its numbers with the highest byte first. The bytes 0, 0, 0, 64 give 64.
        auto be32 = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
        EXPECT_EQ(be32(16), 64) << name;
        EXPECT_EQ(be32(20), 64) << name;
    }
}

TEST_F(ShippedConfigTest, LoadedVariantIsKeptWhilePerLevelTablesFollowTheGroup) {
    ABTestManager::GetABTestRemoteData();  // no remote values: every open test keeps its default A
    PlayerPrefs::SetInt("GameLevel", 1);
    using SelectType = SelectBuildConfig::LevelConfig::CellConfig::SelectType;
    // The first use of this table fixes its variant, so this line must come before the groups
    // change.
    EXPECT_EQ(Config::SelectBuild().GetBuildConfig(1153)->GetCellConfig(2, 2)->Type, SelectType::Gem);
    EXPECT_EQ(Config::Build().GetBuildConfig(1131)->GetBuildLevelConfig(0).cost, 50);
    EXPECT_EQ(Config::BuildPop().GetBuildPopConfig(1161)->GetBuildLevelConfig(0).panelNeed, 5);
    EXPECT_EQ(Config::SundryConfig().StatsBase()[1].capacity, 3);

    ServeAndReRead({{"RVTest", "B"}, {"Build", "B"}, {"NewCoreLoopValue", "B"}});
    // Makes sure the group really changed. Otherwise the unchanged table below would prove
    // nothing.
    ASSERT_FALSE(ABTestManager::GetABTest(ABTestKey::RVTest));
    EXPECT_EQ(Config::SelectBuild().GetBuildConfig(1153)->GetCellConfig(2, 2)->Type, SelectType::Gem)
        << "the table chosen at first use stays";
    // The same lookup gave 50 before the re-read, so this table is chosen anew at each call. The
    // next two checks change likewise, from 5 to 7 and from 3 to 2.
    EXPECT_EQ(Config::Build().GetBuildConfig(1131)->GetBuildLevelConfig(0).cost, 60);
    EXPECT_EQ(Config::BuildPop().GetBuildPopConfig(1161)->GetBuildLevelConfig(0).panelNeed, 7);
    EXPECT_EQ(Config::SundryConfig().StatsBase()[1].capacity, 2);
    // The lock and experience tables are first asked for after the switch, so only their new
    // variant is checked.
    EXPECT_EQ(Config::LOCK().GetLockConfig(1102).starReq, 3);
    EXPECT_EQ(Config::EXP().GetDataForLevel(1).starRequire, 4);
}

TEST(ConfigAssetTest, UnknownKeyIsReportedWithFileAndField) {
    engine::Application app;
    app.SetService(std::make_shared<engine::Resources>(std::filesystem::path(RESTAURANT_SOURCE_DIR) / "tests/data/config/badasset"));
    try {
        Config::SundryConfig();
        FAIL() << "expected a data error";
    } catch (const engine::DataError& e) {
        std::string msg = e.what();
        // The message has to hold both the file and the misspelt key, so whoever edits the data
        // can find the spot.
        EXPECT_NE(msg.find("SundryConfig.json"), std::string::npos) << msg;
        EXPECT_NE(msg.find("needDailyTaks"), std::string::npos) << msg;
    }
    // A file that does not exist gives a different error type from a file with bad content.
    EXPECT_THROW(Config::Icon(), engine::MissingResourceError);
}

TEST(ConfigAssetTest, OrderProbabilityIsKeptWithinZeroAndOne) {
    engine::Application app;
    app.SetService(std::make_shared<engine::Resources>(std::filesystem::path(RESTAURANT_SOURCE_DIR) / "tests/data/config/ab"));
    EXPECT_FLOAT_EQ(Config::GamePlayConfig().NpcConfig().OrderCustomerCreateProb(), 1.0f);
    try {
        // The same asset has just answered for its NPC settings, so an empty link does no harm
        // until it is followed.
        Config::GamePlayConfig().GlobalGameConfig();
        FAIL() << "an empty link is read";
    } catch (const engine::DataError& e) {
        EXPECT_NE(std::string(e.what()).find("GamePlayConfig.json: field 'globalGameConfig'"), std::string::npos) << e.what();
    }
}

namespace {
// Holds one good link and three ways to have none: an empty text, a null and a key that is not
// there.
struct Links {
    ConfigAsset<MoneyConfig> given, empty, left, absent;
    static void Reflect(engine::Fields<Links>& f) {
        f.Field("given", &Links::given).Field("empty", &Links::empty).Field("left", &Links::left).Field("absent", &Links::absent);
    }
};
}  // namespace

// A link whose key was deleted, or left empty, says which file and key when it is followed.
TEST(ConfigAssetTest, AnEmptyOrMissingLinkNamesTheLinkingFileAndKey) {
    Links links;
    engine::ReadContext ctx("links.json");
    // The key "absent" is left out of the text on purpose. Reading must succeed for all four
    // fields, and the error comes later from Get.
    engine::Fields<Links>::Get().ReadInto(engine::Json::parse(R"({"given": "Configs/Money", "empty": "", "left": null})"), links, ctx);
    EXPECT_EQ(links.given.Path(), "Configs/Money");
    // The first pair is written with its type so that the compiler can work out the type of the
    // other two.
    for (auto [link, key] : {std::pair{&links.empty, "empty"}, {&links.left, "left"}, {&links.absent, "absent"}}) {
        try {
            link->Get();
            ADD_FAILURE() << key << " is followed";
        } catch (const engine::DataError& e) {
            // The link has to remember its file and key from the time it was read, because nothing
            // passes the context to Get. For the missing key the name can come only from the
            // Reflect list.
            EXPECT_NE(std::string(e.what()).find(std::string("links.json: field '") + key + "'"), std::string::npos) << e.what();
        }
    }
}
