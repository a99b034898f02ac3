/*
 * Tests how a staff member's stats follow the level of its build spot and the skills bought for
 * it. The fixture puts the build component, the home and the skill handle on one scene object and
 * links a staff member made from the template to the home. A test sets the level through BuildAt
 * or UpgradeTo, may then push skills through the handle, and reads the result on the staff member,
 * its two carriers and its simulation entity. The stat rows live in the shared config, so SetRows
 * changes what the next level change reads.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/data/Resources.h"
#include "game/config/SundryConfig.h"
#include "game/progression/BuildableObject.h"
#include "game/simulation/MovementComponents.h"
#include "game/stations/Cleaner.h"
#include "game/stations/CleanerHome.h"
#include "game/stations/CleanerValueHandle.h"
#include "tests/game/simulation/CustomerFixture.h"

namespace {

using namespace EatInSystem;
namespace Ecs = Project::GamePlay::Ecs;

// A home on its build spot with the shipped staff template, and three rows of base stats.
class CleanerHomeTest : public CustomerTest {
protected:
    void SetUp() override {
        CustomerTest::SetUp();
        // Row n serves level n, and row 0 stands for the unbuilt spot. In rows 1 and 2 speed and
        // capacity are equal (3 and 3, 4 and 4), so a test that mixed those two up would not
        // notice.
        SetRows({{0, 0, 1, 2, 0}, {3, 3, 0.5f, 4, 1}, {4, 4, 0.4f, 3, 2}});
        engine::SceneObject& spot = engine::SceneObject::Create("Home");
        build = &spot.AddComponent<BuildableObject>();
        build->area = Area::Area1;
        home = &spot.AddComponent<CleanerHome>();
        handle = &spot.AddComponent<CleanerValueHandle>();
        staff = &engine::Resources::Current().Instantiate("Prefabs/Staff/Cleaner").GetComponent<Cleaner>();
        home->cleaner.Reset(staff);
    }
    static void SetRows(std::vector<CleanerStat> rows) {
        // The config hands its rows out as const, so the cast is what lets a test swap them in
        // place. The change is seen at the next InitBuild or OnUpgrade.
        const_cast<std::vector<CleanerStat>&>(Config::SundryConfig().StatsBase()) = std::move(rows);
    }
    void BuildAt(int level) {
        // InitBuild takes no level, so the level must already be on the build component when it
        // runs.
        build->buildLevel = level;
        home->InitBuild();
    }
    void UpgradeTo(int level) {
        build->buildLevel = level;
        home->OnUpgrade(level);
    }
    float EntitySpeed() { return World().Get<Ecs::Move>(staff->EntityId()).moveSpeed; }
    // The handle takes a function and not a number, so each fixed value is wrapped in one that
    // returns it.
    static CleanerValueHandle::SkillValue Value(double v) {
        return [v] { return v; };
    }

    BuildableObject* build = nullptr;
    CleanerHome* home = nullptr;
    CleanerValueHandle* handle = nullptr;
    Cleaner* staff = nullptr;
};

}  // namespace

TEST_F(CleanerHomeTest, LevelZeroHidesTheStaffMemberAndBuildingLevelOneSetsItToWorkWithRowOne) {
    BuildAt(0);
    EXPECT_FALSE(staff->Owner().ActiveSelf());
    EXPECT_FALSE(staff->IsProgressing());
    EXPECT_EQ(staff->serviceArea, Area::Area1) << "the spot's area";
    EXPECT_GE(staff->EntityId(), 0);
    EXPECT_TRUE(staff->FrontCarrier()->isInitId) << "the carriers' entities are made with the staff member's";

    UpgradeTo(1);
    EXPECT_TRUE(staff->Owner().ActiveSelf());
    EXPECT_TRUE(staff->IsProgressing());
    EXPECT_TRUE(World().Has<Ecs::CleanerWorking>(staff->EntityId()));
    EXPECT_FLOAT_EQ(EntitySpeed(), 3);
    EXPECT_EQ(staff->FrontCarrier()->maxCapacity, 3);
    EXPECT_EQ(staff->BackCarrier()->maxCapacity, 3);
    EXPECT_FLOAT_EQ(staff->CleanTime(), 4);
}

TEST_F(CleanerHomeTest, AnUpgradeWhileWorkingKeepsSkillModifiersOnTheNewBaseAndShowsAtOnce) {
    BuildAt(1);
    handle->SetSkillData(10011, Value(20));
    // Row 1 has a base speed of 3, and 20 % on top gives 3 * 1.2 = 3.6.
    EXPECT_FLOAT_EQ(EntitySpeed(), 3.6f) << "a speed skill reaches the entity at once";

    UpgradeTo(2);
    EXPECT_FLOAT_EQ(staff->MoveSpeed(), 4.8f) << "20 % of row 2's base of 4";
    EXPECT_FLOAT_EQ(EntitySpeed(), 4.8f) << "the paid upgrade shows without a restart of work";
    EXPECT_EQ(staff->FrontCarrier()->maxCapacity, 4);
}

TEST_F(CleanerHomeTest, SkillsAddOrReplaceTheirOwnNamedModifier) {
    BuildAt(1);
    struct Case {
        int skill;
        double v;
        // A pointer to member picks the stat to compare. Capacity is checked on the carriers
        // instead, hence the null.
        float CleanerStat::*stat;  // null: capacity
        float expected;
    };
    const Case cases[] = {
        {10012, 2, nullptr, 5},                              // 3 + 2 on both carriers
        {10015, 25, &CleanerStat::cleanTime, 3},             // 4 s less a quarter
        {10013, 50, &CleanerStat::fillingTime, 0.25f},       // 0.5 s less half
        {10017, 50, &CleanerStat::recycleTrashMoney, 1.5f},  // 1 more half
    };
    // The modifiers stay on from case to case. The expected values still hold because every case
    // changes a different stat.
    for (const Case& c : cases) {
        handle->SetSkillData(c.skill, Value(c.v));
        if (c.stat) {
            EXPECT_FLOAT_EQ(staff->assistantStat.FinalValue().*c.stat, c.expected) << c.skill;
        } else {
            EXPECT_EQ(staff->FrontCarrier()->maxCapacity, 5);
            EXPECT_EQ(staff->BackCarrier()->maxCapacity, 5);
        }
    }
    EXPECT_TRUE(staff->assistantStat.HasModifier("SelectSkillcapacity"));
    EXPECT_TRUE(staff->assistantStat.HasModifier("SelectSkill")) << "tip money uses the bare key";

    handle->SetSkillData(10015, Value(50));
    EXPECT_FLOAT_EQ(staff->CleanTime(), 2) << "a second level replaces the first, it does not add to it";
    handle->SetUpgradeTreeSkillData(10015, Value(25));
    // The two percentages are summed before they are applied: 50 + 25 = 75 % off 4 s leaves 1 s.
    // Applied one after the other they would leave 1.5 s.
    EXPECT_FLOAT_EQ(staff->CleanTime(), 1) << "the tree's modifier is a second, separate name";
    EXPECT_TRUE(staff->assistantStat.HasModifier("UpgradeTreeSkillcleanSpeed"));

    const CleanerStat before = staff->assistantStat.FinalValue();
    handle->SetSkillData(99999, Value(50));
    EXPECT_FLOAT_EQ(staff->assistantStat.FinalValue().moveSpeed, before.moveSpeed) << "unknown skills change nothing";
}

TEST_F(CleanerHomeTest, LevelsPastTheLastRowTakeTheLastRowAndNoRowsAreReportedNotIndexed) {
    // The rows end at index 2, so level 5 reads row 2 with its speed of 4.
    BuildAt(5);
    EXPECT_FLOAT_EQ(staff->MoveSpeed(), 4);

    SetRows({});
    UpgradeTo(6);
    EXPECT_FLOAT_EQ(staff->MoveSpeed(), 0);
    home->InitBuild();
    EXPECT_TRUE(log->Contains("statsBase is empty"));
}

TEST_F(CleanerHomeTest, StoppingWorkEmptiesBothCarriers) {
    BuildAt(1);
    staff->FrontCarrier()->Store(&NewItem(ItemType::ColaTrash));
    staff->BackCarrier()->Store(&NewItem(ItemType::Hamburger));
    Frames(3, 0.02f);
    // Without this stop the checks for empty carriers below could pass on items that never
    // arrived.
    ASSERT_EQ(staff->FrontCarrier()->Count(), 1);
    staff->StopWorking();
    Frames(3, 0.02f);
    EXPECT_TRUE(staff->FrontCarrier()->IsEmpty());
    EXPECT_TRUE(staff->BackCarrier()->IsEmpty());
    EXPECT_FALSE(World().Has<Ecs::CleanerWorking>(staff->EntityId()));
}
