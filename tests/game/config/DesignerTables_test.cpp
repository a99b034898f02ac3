/*
 * Fills the designer tables with hand-written rows and pins down how their lookups treat levels,
 * ids and prices outside the normal range. Where a lookup goes by id, the rows must be in place
 * before the dictionary is built, and the dictionary must be rebuilt after rows are added. Bad
 * input ends in one of several ways depending on the table: a clamped index, a fallback value, a
 * null pointer with a log line, or an exception.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/Application.h"
#include "engine/data/DataError.h"
#include "engine/log/Sinks.h"
#include "game/config/BuildTable.h"
#include "game/config/ExperienceConfig.h"
#include "game/config/LockTable.h"
#include "game/config/SceneVariablesConfig.h"
#include "game/config/SelectBuildTable.h"
#include "game/config/WorldConfig.h"

TEST(DesignerTablesTest, ClampedLookups) {
    ExperienceConfig exp;
    // The level is a zero-based index into these five rows: 2 reads the third row (6 stars), -1
    // clamps to the first and 9 to the last.
    for (int stars : {0, 3, 6, 10, 15}) exp.experienceData.emplace_back(stars, 0, std::vector<UnlockedXPItemData>{});
    EXPECT_EQ(exp.GetDataForLevel(-1).starRequire, 0);
    EXPECT_EQ(exp.GetDataForLevel(2).starRequire, 6);
    EXPECT_EQ(exp.GetDataForLevel(9).starRequire, 15);

    UpgradeCellConfig cell;
    // Here levels count from 1, so level 3 reads the third pair. Levels 0 and -4 clamp to the
    // first pair, 7 to the last, and IsMax turns true at 3, the number of pairs.
    cell.values = {{10, 1}, {20, 2}, {30, 3}};
    struct Case {
        int level;
        int value;
    };
    for (Case c : {Case{-4, 1}, Case{0, 1}, Case{1, 1}, Case{3, 3}, Case{7, 3}})
        EXPECT_EQ(cell.GetValueCostPair(c.level).value, c.value) << c.level;
    EXPECT_FALSE(cell.IsMax(2));
    EXPECT_TRUE(cell.IsMax(3));
}

TEST(DesignerTablesTest, ItemExperienceFallsBackToOne) {
    WorldConfig world;
    world.itemCellConfigs = {{ItemType::Cola, {}, 4}, {ItemType::Cola, {}, 9}};
    EXPECT_EQ(world.GetItemExp(ItemType::Cola), 4) << "the first cell of the type counts";
    EXPECT_EQ(world.GetItemExp(ItemType::Hamburger), 1);
}

TEST(DesignerTablesTest, AppearanceCellLookups) {
    using Cell = SelectBuildConfig::LevelConfig::CellConfig;
    SelectBuildTable table;
    SelectBuildConfig build;
    build.buildID = 7;
    // The third cell field is the price multiplier: level 2 offers 1 and 4, level 3 offers 2.
    build.levelBuildConfigList = {{2, {Cell{"", Cell::SelectType::Default, 1, 0, 0}, Cell{"", Cell::SelectType::Gem, 4, 0, 30}}},
                                  {3, {Cell{"", Cell::SelectType::RV, 2, 0, 0}}}};
    table.allSelectBuildConfigs = {build};
    table.LoadDict();
    const SelectBuildConfig& b = *table.GetBuildConfig(7);
    EXPECT_TRUE(b.GetCellConfig(2, 1)->IsSelectGemType());
    EXPECT_EQ(b.GetCellConfig(2, 2), nullptr) << "index equal to the cell count";
    EXPECT_EQ(b.GetCellConfig(5, 0), nullptr) << "no entry for that level";
    EXPECT_EQ(table.GetLevelItemPriceMultiple(7, 3, 0), 2);
    // The best multiplier of each level is added up: 4 from level 2 plus 2 from level 3 gives 6.
    // Adding every cell would give 7.
    EXPECT_EQ(table.GetMaxItemPriceMultiple(7), 4 + 2);

    // Table values near the int limits: the sum clamps instead of overflowing.
    const int kMax = std::numeric_limits<int>::max();
    build.buildID = 8;
    build.levelBuildConfigList = {{1, {Cell{"", Cell::SelectType::Default, kMax, 0, 0}}},
                                  {2, {Cell{"", Cell::SelectType::Default, kMax, 0, 0}}}};
    table.allSelectBuildConfigs.push_back(build);
    // The dictionary has to be rebuilt before id 8 can be found.
    table.LoadDict();
    EXPECT_EQ(table.GetMaxItemPriceMultiple(8), kMax);
}

TEST(DesignerTablesTest, MissingIdsLogOrThrowAsEachTableDoes) {
    engine::Application app;
    auto log = std::make_shared<engine::MemorySink>();
    engine::Log::AddSink(log);
    BuildTable builds;
    builds.allBuildConfigs.resize(1);
    builds.allBuildConfigs[0].BuildID = 5;
    builds.LoadBuildDict();
    EXPECT_NE(builds.GetBuildConfig(5), nullptr);
    EXPECT_EQ(builds.GetBuildConfig(99), nullptr);
    EXPECT_TRUE(log->Contains("Build:未能读取到99的配置"));
    SelectBuildTable select;
    // This table has no rows and was never indexed, yet the lookup still returns null and logs.
    EXPECT_EQ(select.GetBuildConfig(3), nullptr);
    EXPECT_TRUE(log->Contains("SelectBuild:未能读取到3 的配置"));
    // Sinks are registered globally, so this one is removed before it can collect messages from
    // later tests.
    engine::Log::RemoveSink(log);

    LockTable locks;
    locks.LockConfigs.resize(1);
    locks.LockDict.clear();
    locks.LoadDict();
    // Unlike the two tables above, a missing lock id throws, so callers get no null to test for.
    EXPECT_THROW(locks.GetLockConfig(42), std::out_of_range);

    // The first load of this table succeeded; the copied row with id 5 alone makes the second one
    // throw.
    builds.allBuildConfigs.push_back(builds.allBuildConfigs[0]);
    EXPECT_THROW(builds.LoadBuildDict(), engine::DataError) << "two rows with one id";
}

// A negative price paid the player for building (and added a negative build spend); NaN or infinity
// could never be paid off.
TEST(DesignerTablesTest, ABuildPriceThatIsNotAPriceIsRefusedNamingItsField) {
    for (double cost : {-1.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        BuildTable builds;
        builds.assetFile = "Configs/Level1/BuildTableA.json";
        builds.allBuildConfigs.resize(2);
        builds.allBuildConfigs[0].BuildID = 5;
        // Distinct ids keep the duplicate-id check from being the reason for the throw.
        builds.allBuildConfigs[1].BuildID = 6;
        builds.allBuildConfigs[1].levelConfigs.resize(2);
        // The bad price sits at index 1 in both lists, so the expected path shows that real
        // positions are reported, not a constant 0.
        builds.allBuildConfigs[1].levelConfigs[1].cost = cost;
        try {
            builds.LoadBuildDict();
            ADD_FAILURE() << cost << " accepted";
        } catch (const engine::DataError& e) {
            EXPECT_NE(std::string(e.what()).find("BuildTableA.json: field 'allBuildConfigs[1].levelConfigs[1].cost'"),
                      std::string::npos)
                << e.what();
        }
    }
}

TEST(DesignerTablesTest, BillCountOfACashAmount) {
    SceneVariablesConfig scene;
    // The results agree with 100 per bill: 950 / 100 = 9.5 truncates to 9, and 20 truncates to 0
    // but is raised to 1.
    EXPECT_EQ(scene.MoneyObjCount(950), 9);
    EXPECT_EQ(scene.MoneyObjCount(150), 1);
    EXPECT_EQ(scene.MoneyObjCount(20), 1);
    // Converting a double beyond the int range is undefined in C++, so the limit has to apply
    // before the cast.
    EXPECT_EQ(scene.MoneyObjCount(1e300), 2147483647) << "clamped, not wrapped";

    scene.valuePerMoneyObj = 0;
    // With bills worth nothing, a positive amount gives the int maximum, while 0 over 0, which has
    // no quotient, gives the minimum of 1.
    EXPECT_EQ(scene.MoneyObjCount(950), 2147483647);
    EXPECT_EQ(scene.MoneyObjCount(0), 1);
}
