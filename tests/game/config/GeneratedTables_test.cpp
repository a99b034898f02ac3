/*
 * Builds the generated tables from small JSON documents and checks both the converted values and
 * the errors that stop a load. A helper holds a valid pair of tables in memory; a test either
 * builds them as they are or damages one spot first and inspects the error text. The last test
 * goes through the resource service and real folders instead, so it also covers the path that the
 * game's config load takes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Application.h"
#include "engine/data/Resources.h"
#include "game/config/Config.h"
#include "game/config/cfg/Tables.h"

namespace {

// Returns a complete, valid level row under the given id. Some values probe conversions: 2.9 and
// -2.9 go to int columns, one list is empty, and designerNote is a key that the reader must
// ignore.
engine::Json LevelRow(int id) {
    engine::Json row = engine::Json::parse(R"({
      "levelId": 1, "initialCash": 100, "playerSpeedBase": 5, "playerCapacityBase": 4, "playerCleanTimeBase": 1.5,
      "playerRecycleTrashMoneyBase": 2, "playerFillingTime": 0.25, "globalCashMulBase": 0, "customerEatTime": 6,
      "customerTrashCount": 2.9, "customerMoveSpeedBase": 3, "cleanBotRangeBase": 2.5, "cleanBotMoveSpeedBase": 2,
      "cleanBotActiveTimeBase": -2.9, "tableTipsCashBase": [5, 8, 12], "customerCounterCash": 10,
      "tableOrderTotalCountBase": [], "customerSpawnInterval": 4.5, "designerNote": "ignored",
      "restaurantConfig": { "restaurantType": 1, "restaurantName": "Test", "restaurantOfflineRate": 0.1,
        "restaurantMaxOfflineHour": 8, "unlockConfig": { "unlockType": 0, "needCheckRestaurant": 1, "starCount": 30, "levelCount": 0 } } })");
    // The id is the table key, so two rows built from this template need different ids to load
    // together.
    row["levelId"] = id;
    return row;
}

// Holds both tables as editable JSON. The defaults load cleanly, so after one edit an error can be
// put down to that edit.
struct Files {
    engine::Json investors = engine::Json::parse(R"([{ "id": 1020, "needInvestor": true, "needOriginalGrass": false,
        "needTutorial": true, "tutorialName": "Area1", "rewardValue": 300, "speakList": ["Take {0}"] }])");
    engine::Json levels = engine::Json::array({LevelRow(1), LevelRow(2)});

    cfg::Tables Build() const {
        // The loader picks by file name: build_tbinvestor gets the investor rows and any other
        // name gets the level rows. It returns a copy, so building leaves the stored JSON
        // unchanged.
        return cfg::Tables([this](const std::string& file) { return file == "build_tbinvestor" ? investors : levels; },
                           "cfg/json");
    }
    // The message of the error the tables stop with ("" when they load).
    std::string Error() const {
        // Only DataError is turned into text; another exception type escapes and fails the calling
        // test.
        try {
            Build();
        } catch (const engine::DataError& e) {
            return e.what();
        }
        return "";
    }
};

}  // namespace

TEST(GeneratedTablesTest, ReadsRowsWithTheirConversions) {
    // The Files object is a temporary that dies at the end of this statement, so the tables must
    // own what they have read.
    cfg::Tables tables = Files().Build();
    // Get takes the levelId key, not a position.
    const auto& row = tables.TbLevelBase().Get(2);
    EXPECT_EQ(row.CustomerTrashCount, 2) << "int truncates toward zero";
    // Truncation turns -2.9 into -2, where rounding down would give -3.
    EXPECT_EQ(row.CleanBotActiveTimeBase, -2);
    EXPECT_FLOAT_EQ(row.CustomerSpawnInterval, 4.5f);
    EXPECT_EQ(row.TableTipsCashBase, (std::vector<int>{5, 8, 12}));
    EXPECT_TRUE(row.TableOrderTotalCountBase.empty());
    EXPECT_EQ(row.RestaurantConfig->UnlockConfig->UnlockType, RestaurantSystem::RestaurantUnlockType::StarCount);
    EXPECT_EQ(row.RestaurantConfig->UnlockConfig->StarCount, 30);
    EXPECT_EQ(tables.TbLevelBase().DataList().size(), 2u);
    EXPECT_EQ(tables.TbInvestor().Get(1020).SpeakList, (std::vector<std::string>{"Take {0}"}));
    // The text shows enum names instead of numbers (unlockType 0 prints as StarCount) and keeps a
    // comma before the closing brace.
    EXPECT_EQ(row.RestaurantConfig->UnlockConfig->ToString(),
              "{ unlockType:StarCount,needCheckRestaurant:Restaurant1,starCount:30,levelCount:0,}");
}

TEST(GeneratedTablesTest, MissingRowIsAKeyNotFoundError) {
    cfg::Tables tables = Files().Build();
    // The two lookups differ on an absent key: GetOrDefault returns null, while Get throws an
    // error that names the table, the key column and the value.
    EXPECT_EQ(tables.TbLevelBase().GetOrDefault(7), nullptr);
    try {
        tables.TbLevelBase().Get(7);
        FAIL() << "expected a key-not-found error";
    } catch (const cfg::KeyNotFoundError& e) {
        EXPECT_NE(std::string(e.what()).find("global_tblevelbase"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("levelId 7"), std::string::npos) << e.what();
    }
    EXPECT_THROW(tables.TbInvestor().Get(1), cfg::KeyNotFoundError);
}

TEST(GeneratedTablesTest, AFaultStopsLoadingNamingTheFileRowAndKey) {
    struct Case {
        const char* name;
        // Damages one spot in a fresh, valid pair of tables.
        std::function<void(Files&)> spoil;
        // Fragments that the error must contain; the wording around them is free to change.
        std::vector<std::string> named;
    };
    // Rows are reported by zero-based position, not by id: levels[1] has id 2 but appears as row
    // 1, and the appended duplicate of id 2 is blamed as row 2. Nested faults give the dotted path
    // from the row. The two huge integers guard against silent wrapping: cut to 32 bits, 2^64 - 1
    // would become -1, and 2^63 does not fit a signed 64-bit integer. 1e300 is a valid double but
    // lies far above the float maximum of about 3.4e38.
    std::vector<Case> cases = {
        {"missing key", [](Files& f) { f.levels[1].erase("customerSpawnInterval"); },
         {"cfg/json/global_tblevelbase", "row 1", "'customerSpawnInterval'", "missing"}},
        {"quoted number in a list", [](Files& f) { f.levels[0]["tableTipsCashBase"][1] = "8"; },
         {"cfg/json/global_tblevelbase", "row 0", "'tableTipsCashBase[1]'", "found a string"}},
        {"number for a bool", [](Files& f) { f.investors[0]["needInvestor"] = 1; },
         {"cfg/json/build_tbinvestor", "row 0", "'needInvestor'"}},
        {"missing record", [](Files& f) { f.levels[0].erase("restaurantConfig"); }, {"'restaurantConfig'", "missing"}},
        {"fault inside a nested record", [](Files& f) { f.levels[1]["restaurantConfig"]["unlockConfig"].erase("levelCount"); },
         {"row 1", "'restaurantConfig.unlockConfig.levelCount'"}},
        {"duplicate key", [](Files& f) { f.levels.push_back(LevelRow(2)); }, {"cfg/json/global_tblevelbase", "row 2", "'levelId'"}},
        {"integer of 2^64 - 1", [](Files& f) { f.levels[1]["restaurantConfig"]["unlockConfig"]["starCount"] = 18446744073709551615ull; },
         {"row 1", "'restaurantConfig.unlockConfig.starCount'", "32-bit"}},
        {"integer of 2^63", [](Files& f) { f.levels[1]["levelId"] = 9223372036854775808ull; }, {"row 1", "'levelId'", "32-bit"}},
        {"multiplier past the float range", [](Files& f) { f.levels[0]["globalCashMulBase"] = 1e300; },
         {"row 0", "'globalCashMulBase'", "single-precision"}},
        {"row that is not an object", [](Files& f) { f.levels.push_back(3); }, {"row 2", "not an object"}},
        {"file that is not an array", [](Files& f) { f.investors = engine::Json::object(); }, {"cfg/json/build_tbinvestor"}},
    };
    for (auto& c : cases) {
        // A new Files per case keeps one case's damage out of the next.
        Files f;
        c.spoil(f);
        std::string error = f.Error();
        // An empty string means the damaged tables loaded, so there is no message left to search.
        ASSERT_FALSE(error.empty()) << c.name;
        for (const auto& part : c.named) EXPECT_NE(error.find(part), std::string::npos) << c.name << ": " << error;
    }
}

TEST(GeneratedTablesTest, BadTableOnDiskStopsLoadCFG) {
    engine::Application app;
    // LoadCFG takes no path; the folder it reads is decided by the Resources service registered
    // here, so this must come first.
    app.SetService(std::make_shared<engine::Resources>(std::filesystem::path(RESTAURANT_SOURCE_DIR) / "tests/data/config/badtable"));
    try {
        Config::LoadCFG();
        FAIL() << "expected the load to stop";
    } catch (const engine::DataError& e) {
        std::string msg = e.what();
        EXPECT_NE(msg.find("cfg/json/global_tblevelbase"), std::string::npos) << msg;
        EXPECT_NE(msg.find("'customerSpawnInterval'"), std::string::npos) << msg;
    }

    // This second application is created while the first is still alive. The expected error holds
    // only if LoadCFG now reads through the new service, because the first folder would fail on
    // customerSpawnInterval again.
    engine::Application empty;
    empty.SetService(std::make_shared<engine::Resources>(std::filesystem::path(RESTAURANT_SOURCE_DIR) / "tests/data/config/ab"));
    EXPECT_THROW(Config::LoadCFG(), engine::MissingResourceError);
}
