/*
 * Checks skill rows, purchased levels and offers by putting small tables in place of the current
 * level's and reading the results back through SkillSelectManager. A row says what each level
 * gives and costs, while the level reached is kept apart from it, in a data model chosen by the
 * "GameLevel" preference. An upgrade changes that stored level, then goes out as events, which the
 * player's and the kitchen's stats turn into modifiers. A test installs its table before looking
 * up a row, because the lookup relies on the index built at installation.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/config/Config.h"
#include "game/config/SceneVariablesConfig.h"
#include "game/framework/EventCenter.h"
#include "game/framework/PlayerPrefs.h"
#include "game/progression/ExperienceSystem.h"
#include "game/progression/PlayerValueHandle.h"
#include "game/progression/SkillExpManager.h"
#include "game/progression/SkillSelect.h"
#include "game/services/PlayStatistics.h"
#include "game/simulation/Player.h"
#include "game/stations/ProcessingTable.h"
#include "tests/game/progression/ProgressionFixture.h"

using namespace SkillSelectSystem;

namespace {

// Entry i holds what level i gives and what it costs to reach, so entry 0 is the state before any
// purchase and a maxLevel of 2 goes with three values. Missing prices become 0. maxLevel is not
// compared with the number of values here, which lets a test build a row that is one level short.
SkillConfig Skill(int name, int maxLevel, std::vector<double> values, std::vector<double> prices, std::string description = "",
                  bool percent = false) {
    SkillConfig config;
    config.Name = name;
    config.Title = "skill " + std::to_string(name);
    config.MaxLevel = maxLevel;
    config.Description = std::move(description);
    config.isPercent = percent;
    for (size_t i = 0; i < values.size(); ++i)
        config.SkillLevelConfigList.push_back({static_cast<int>(i), values[i], i < prices.size() ? prices[i] : 0});
    return config;
}

}  // namespace

// The helpers take a skill as a plain number and cast it to SkillName, so a test can write the
// same number in its table and in its lookups.
class SkillsTest : public ProgressionTest {
protected:
    // The current level's skill table replaced by `rows`, indexed again.
    SkillSelectConfig& Install(std::vector<SkillConfig> rows) {
        SkillSelectConfig& table = Config::GetCurrentLevelConfig().skillSelectConfig.Get();
        table.allSkillConfigs = std::move(rows);
        // The index has to be rebuilt after the rows are swapped. This also removes rows that fail
        // validation, so the returned table can be shorter than `rows`.
        table.LoadDict();
        return table;
    }
    // Gives null when the table has no row for the skill, so the row must be installed and valid
    // before the result is dereferenced.
    SkillConfig* Config_(int name) { return SkillSelectManager::GetSkillSelectConfig().GetSkillConfig(static_cast<SkillName>(name)); }
    int LevelOf(int name) { return SkillSelectManager::GetSkillCurrentData(static_cast<SkillName>(name)).Level; }
    // Serves as the failure message of log checks, so that a missing line can be compared with
    // what was logged instead.
    std::string Joined() const {
        std::string all;
        for (const std::string& line : log->Texts()) all += line + "\n";
        return all;
    }
};

// [SECTION] the table

TEST_F(SkillsTest, BadRowsAreReportedWithTheFileAndLeftOut) {
    // The two rows for 10003 differ in MaxLevel, 2 against 1, so that the surviving row shows
    // which of them was kept.
    SkillSelectConfig& table = Install({Skill(10003, 2, {0, 5, 10}, {0, 100, 200}),
                                        Skill(10004, 3, {0, 1, 2}, {0, 100, 200}),           // one level short
                                        Skill(10009, 1, {0, 5}, {0, std::nan("")}),          // no price
                                        Skill(99999, 1, {0, 5}, {0, 100}),                    // no such skill
                                        Skill(10003, 1, {0, 5}, {0, 100})});                  // a second row
    ASSERT_EQ(table.allSkillConfigs.size(), 1u);
    EXPECT_EQ(table.allSkillConfigs[0].MaxLevel, 2) << "the first row of a skill is kept";
    EXPECT_EQ(table.GetNotMaxLevelConfigList().size(), 1u);
    int reported = 0;
    // A line counts when it names the file and also says the row was left out. Four bad rows must
    // therefore give four such lines.
    for (const std::string& line : log->Texts())
        if (line.find("SkillSelectConfig.json") != std::string::npos && line.find("left out") != std::string::npos) ++reported;
    EXPECT_EQ(reported, 4) << Joined();
    EXPECT_TRUE(log->Contains("allSkillConfigs[1]: MaxLevel 3 needs 4 level entries")) << Joined();
    // A rejected skill behaves like one that was never configured: the lookup returns null and
    // logs that the skill has no configuration.
    EXPECT_EQ(Config_(10004), nullptr);
    EXPECT_TRUE(log->Contains("没有玩家搬运容量对应的技能配置!"));
}

TEST_F(SkillsTest, TheShippedLevelsConfigureEverySkillTheirGroupsShow) {
    for (int number : {1, 2}) {
        SceneVariablesConfig& level = Config::GetLevelConfig(static_cast<RestaurantSystem::Restaurant>(number));
        SkillSelectConfig& skills = level.SkillSelectConfig();
        const size_t rows = skills.allSkillConfigs.size();
        // With an empty table the level 0 loop below would pass without checking a single row.
        EXPECT_GT(rows, 0u) << number;
        for (const GroupConfig& group : level.SkillGroupConfig().allGroupConfigs)
            for (int name : group.skillNames) EXPECT_TRUE(skills.skillConfigDict.count(static_cast<SkillName>(name))) << number << " " << name;
        // Level 0 is what an unbought skill reads, so another value there would change a stat
        // before any purchase.
        for (const SkillConfig& skill : skills.allSkillConfigs)
            EXPECT_EQ(skill.SkillLevelConfigList[0].Value, 0) << "level 0 leaves the stat as it is: " << skill.Name;
    }
}

// [SECTION] levels, values and prices

TEST_F(SkillsTest, UpgradingStopsAtTheMaximumAndCountsOnlyTheLevelsGained) {
    Install({Skill(10009, 3, {0, 5, 10, 15}, {0, 100, 200, 300})});
    EXPECT_EQ(LevelOf(10009), 0);
    EXPECT_EQ(SkillSelectManager::GetSkillCurrentValue(SkillName::玩家搬运速度), 0);
    // The current cost is the price of the next level: entry 1, 100, at level 0, and entry 3, 300,
    // once level 2 is reached.
    EXPECT_EQ(SkillSelectManager::GetSkillCurrentCost(SkillName::玩家搬运速度), 100);

    std::vector<SkillName> heard;
    std::vector<SkillName> tasks;
    // Only the address of `key` matters. It identifies the listeners when they are removed.
    int key = 0;
    // One upgrade is announced twice, on the manager's own event and on a named EventCenter event,
    // so the two are recorded separately.
    SkillSelectManager::OnSkillUpgrade().Add(&key, [&](SkillName n) { heard.push_back(n); });
    EventCenter::AddListener<SkillName>("Task_OnSkillUpgrade", &key, [&](SkillName n) { tasks.push_back(n); });

    SkillSelectManager::UpgradeSkill(Config_(10009), 2);
    EXPECT_EQ(LevelOf(10009), 2);
    EXPECT_EQ(SkillSelectManager::GetSkillCurrentCost(SkillName::玩家搬运速度), 300);
    SkillSelectManager::UpgradeSkill(Config_(10009), 3);
    EXPECT_EQ(LevelOf(10009), 3);
    EXPECT_EQ(SkillSelectManager::TotalSkillLevelUpCount(), 3) << "2, then 1 of the 3 asked for";
    EXPECT_TRUE(SkillSelectManager::GetSkillSelectConfig().GetNotMaxLevelConfigList().empty());
    // The optional is empty when no candidate is left. A mere shortage still gives a list, only a
    // shorter one.
    EXPECT_FALSE(SkillSelectManager::GetRandomSkillConfig(3).has_value()) << "nothing left to offer";

    SkillSelectManager::UpgradeSkill(Config_(10009), 1);
    EXPECT_TRUE(log->Contains("当前技能玩家搬运速度已经满级了！不能再升级了!"));
    // An event stands for a successful call, not for a level: two calls gained three levels and
    // raised two events.
    EXPECT_EQ(heard.size(), 2u) << "the refused upgrade raises nothing";
    EXPECT_EQ(tasks.size(), 2u);
    EXPECT_EQ(SkillSelectManager::GetSkillValue(*Config_(10009), 7), 15) << "past the maximum reads the maximum";
    EXPECT_TRUE(log->Contains("超出当前技能玩家搬运速度最大等级3！"));
    EXPECT_EQ(PlayerPrefs::GetString("NULLSkillSelectDataKey玩家搬运速度"), R"({"Level":3})") << "saved at once";
    // The play statistics count the levels and the cash spent on skills, rounded down.
    SkillSelectManager::SetTotalSkillCashSpend(350.7);
    EXPECT_EQ(GameRecordData::TotalSkillLevelUpCount(), 3);
    EXPECT_EQ(GameRecordData::TotalSkillCashSpend(), 350);
    // The listeners refer to locals of this test, so they must be gone before those locals are
    // destroyed.
    SkillSelectManager::OnSkillUpgrade().Remove(&key);
    EventCenter::RemoveListener<SkillName>("Task_OnSkillUpgrade", &key);
}

TEST_F(SkillsTest, EachRestaurantKeepsItsOwnLevels) {
    Install({Skill(10003, 2, {0, 5, 10}, {0, 100, 200})});
    SkillSelectManager::UpgradeSkill(Config_(10003), 1);
    // Changing the preference is enough to switch restaurants; Current() follows it at the next
    // call.
    PlayerPrefs::SetInt("GameLevel", 2);
    EXPECT_EQ(SkillSelectDataModel::Current().GetData(SkillName::玩家移动速度).Level, 0);
    SkillSelectDataModel::Current().GetData(SkillName::玩家移动速度).Level = 2;
    // Assigning Level changes only the data in memory. The stored text checked at the end exists
    // because of this call.
    SkillSelectDataModel::Current().SaveData(SkillName::玩家移动速度);
    PlayerPrefs::SetInt("GameLevel", 1);
    // The 2 given to the other restaurant has not touched the 1 bought here, as each keeps its own
    // data and its own key prefix.
    EXPECT_EQ(SkillSelectDataModel::Current().GetData(SkillName::玩家移动速度).Level, 1);
    EXPECT_EQ(PlayerPrefs::GetString("Restaurant1SkillSelectDataKey玩家移动速度"), R"({"Level":2})");
}

TEST_F(SkillsTest, TheCardTextShowsTheNextValue) {
    // `bought` is the level already owned. The text is asked for one level above it, so bought 1
    // reads entry 2 of the values, 2.5.
    struct Case {
        const char* description;
        bool percent;
        int bought;
        const char* expected;
    };
    // The value goes where the '|' stands, or at the end when there is none. With two marks, the
    // text after the second is dropped: "a|b|c" with 10 gives "a10b". A skill at level 2 of 2 has
    // no next value and shows MAX.
    for (Case c : {Case{"Speed +|, for all", true, 0, "Speed +10%, for all"}, Case{"Capacity +", false, 1, "Capacity +2.5"},
                   Case{"a|b|c", false, 0, "a10b"}, Case{"Speed +|", true, 2, "MAX"}}) {
        Install({Skill(10003, 2, {0, 10, 2.5}, {0, 1, 1}, c.description, c.percent)});
        SkillSelectDataModel::Current().GetData(SkillName::玩家移动速度).Level = c.bought;
        EXPECT_EQ(SkillSelectManager::GetCurrentConvertDespection(*Config_(10003), 1), c.expected) << c.description;
        // Install replaces the rows but not the levels, so the level is put back by hand before
        // the next case.
        SkillSelectDataModel::Current().GetData(SkillName::玩家移动速度).Level = 0;
    }
}

// [SECTION] offers

TEST_F(SkillsTest, ANamedOfferPutsItsSkillFirstAndNeverOffersOneTwice) {
    // One level per skill means that a single upgrade takes a skill out of the candidates.
    Install({Skill(10003, 1, {0, 1}, {0, 1}), Skill(10009, 1, {0, 1}, {0, 1}), Skill(10014, 1, {0, 1}, {0, 1}),
             Skill(10016, 1, {0, 1}, {0, 1}), Skill(10001, 1, {0, 1}, {0, 1})});
    // The places after the named skill are filled at random, so a repeat might not show in a
    // single draw. Ten rounds make it likelier to be caught.
    for (int round = 0; round < 10; ++round) {
        std::vector<SkillConfig*> offer = SkillSelectManager::GetSpecificSkillConfig(3, {10016});
        ASSERT_EQ(offer.size(), 3u);
        EXPECT_EQ(offer[0]->Name, 10016);
        std::set<int> names;
        for (SkillConfig* c : offer) names.insert(c->Name);
        EXPECT_EQ(names.size(), 3u);
    }
    SkillSelectManager::UpgradeSkill(Config_(10016), 1);
    for (SkillConfig* c : SkillSelectManager::GetSpecificSkillConfig(3, {10016})) EXPECT_NE(c->Name, 10016) << "at its maximum";
    Install({Skill(10003, 1, {0, 1}, {0, 1}), Skill(10009, 1, {0, 1}, {0, 1})});
    // The optional holds a list here because both skills are still at level 0.
    EXPECT_EQ(SkillSelectManager::GetRandomSkillConfig(3)->size(), 2u) << "fewer candidates than asked: all of them";
}

// [SECTION] who hears a level

TEST_F(SkillsTest, AStartingLevelAndEachUpgradeReachThePlayerAndTheKitchen) {
    // Both skills shorten a time by a percentage of its base: 20 % off a filling time of 2 leaves
    // 1.6, and 50 % off a processing time of 10 leaves 5.
    Install({Skill(10009, 2, {0, 20, 50}, {0, 1, 1}), Skill(10006, 2, {0, 20, 50}, {0, 1, 1})});
    engine::SceneObject& body = engine::SceneObject::Create("Player");
    Player& player = body.AddComponent<Player>();
    // This component listens for skill announcements and puts the modifiers on the Player beside
    // it. The processing table gets no such companion in this test.
    body.AddComponent<PlayerValueHandle>();
    player.fillingTime = AttributeModifier<float>(2);
    engine::SceneObject& kitchen = engine::SceneObject::Create("ProcessingTable");
    ProcessingTable& table = kitchen.AddComponent<ProcessingTable>();
    table.processingTime = AttributeModifier<float>(10);

    SkillSelectManager::UpgradeSkill(Config_(10009), 1);
    SkillSelectManager::UpgradeSkill(Config_(10006), 2);
    EXPECT_FLOAT_EQ(player.fillingTime.FinalValue(), 1.6f);
    EXPECT_FLOAT_EQ(table.processingTime.FinalValue(), 5);

    // A new level's objects start bare; the level start announces every configured skill again.
    player.fillingTime = AttributeModifier<float>(2);
    table.processingTime = AttributeModifier<float>(10);
    // Nothing is bought here. The levels already owned, 1 and 2, are announced again, which brings
    // back 1.6 and 5 on stats that had lost their modifiers.
    SkillSelectManager::ReapplyAll();
    EXPECT_FLOAT_EQ(player.fillingTime.FinalValue(), 1.6f);
    EXPECT_FLOAT_EQ(table.processingTime.FinalValue(), 5);

    body.SetActive(false);
    // Level 2 takes 50 % off, so a handle that still listened would bring the time down to 1.
    SkillSelectManager::UpgradeSkill(Config_(10009), 1);
    EXPECT_FLOAT_EQ(player.fillingTime.FinalValue(), 1.6f) << "an inactive handle does not listen";
}

TEST_F(SkillsTest, ExperienceGrantedThroughTheManagerRaisesTheLevel) {
    int ups = 0, key = 0;
    SkillExpSystem::ExperienceSystem::onLevelUp().Add(&key, [&] { ++ups; });
    SkillExpSystem::SkillExpManager::Instance().AddExperience(120);
    // Reaching level 2 does not use up experience: the total stays at the full 120.
    EXPECT_EQ(SkillExpSystem::ExperienceSystem::Experience(), 120);
    EXPECT_EQ(SkillExpSystem::ExperienceSystem::CurrentLevel(), 2);
    EXPECT_EQ(ups, 1);
    SkillExpSystem::SkillExpManager::Instance().AddExperience(0);
    // Zero and negative amounts are ignored, so a grant cannot lower the total.
    SkillExpSystem::SkillExpManager::Instance().AddExperience(-50);
    EXPECT_EQ(SkillExpSystem::ExperienceSystem::Experience(), 120) << "nothing to add";
    SkillExpSystem::ExperienceSystem::onLevelUp().Remove(&key);
}
