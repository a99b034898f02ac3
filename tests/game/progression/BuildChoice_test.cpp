// Build spots whose steps end in a choice of appearance: the price bonus the choices add up to, what
// paying such a step does and does not do, the choice itself, and the extra choice at the last level.
#include <gtest/gtest.h>

#include <vector>

#include "engine/device/Joystick.h"
#include "game/config/SelectBuildTable.h"
#include "game/framework/EventCenter.h"
#include "game/progression/BuildDataModel.h"
#include "game/progression/BuildableObject_Scelect.h"
#include "tests/game/progression/ProgressionFixture.h"

namespace {

using Cell = SelectBuildConfig::LevelConfig::CellConfig;
using Type = Cell::SelectType;

constexpr int kBuild = 9;

// Leaves the star count at 0 unless given, so rows that matter just for the price bonus can leave
// it out.
Cell Multiple(int moneyMultiple, int star = 0) { return Cell{"", Type::Default, moneyMultiple, star, 0}; }

class BuildChoiceTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        // Three choice steps of 100, 200 and 300 cash; cells of multiples {0, 10, 20}, {5, 15}, {30}.
        auto& build = Config::Build();
        build.allBuildConfigs.push_back(Row(kBuild, {{100, 5, 0, true, {}, {}, {}}, {200, 5, 0, true, {}, {}, {}}, {300, 5, 0, true, {}, {}, {}}}));
        // Runs after the push, so that the lookup by id covers the new row.
        build.LoadBuildDict();
        SelectBuildTable& table = Config::SelectBuild();
        SelectBuildConfig row;
        row.buildID = kBuild;
        // Levels count from 1 here while buildLevel counts from 0: paying the step at buildLevel 0
        // raises it to 1 and asks for a cell of level 1. A choice is the cell's position in that
        // level's list, from 0.
        row.levelBuildConfigList = {{1, {Multiple(0, 1), Multiple(10, 2), Multiple(20, 3)}}, {2, {Multiple(5), Multiple(15)}}, {3, {Multiple(30)}}};
        table.allSelectBuildConfigs.push_back(row);
        table.LoadDict();
    }

    // Hangs the spot under props, so destroying props in Restart removes it too. Call it before
    // StartLevel.
    BuildableObject_Scelect& MakeChoiceSpot() {
        engine::SceneObject& o = engine::SceneObject::Create("Build_9", props);
        auto& label = engine::SceneObject::Create("CostLabel", &o).AddComponent<CostLabel>();
        auto& extra = engine::SceneObject::Create("MaxCostLabel", &o).AddComponent<CostLabel>();
        auto& spot = o.AddComponent<BuildableObject_Scelect>();
        spot.BuildID = kBuild;
        spot.costLabel.Reset(&label);
        spot.levelMaxCostLabel.Reset(&extra);
        o.AddComponent<RecordingBuildable>().journal = &journal;
        return spot;
    }
    // Pays the spot's current step from a full wallet.
    void Pay(BuildableObject_Scelect& spot) {
        // 1000 covers even the dearest step, 300, so the wallet does not cut a frame's share
        // short.
        GiveCash(1000);
        const int level = spot.buildLevel;
        spot.OnPlayerEnter();
        // The rise of the level ends the loop. At a share of one sixtieth of the cost, rounded,
        // the slowest step is the second: 200 / 60 gives 3 a frame, so 67 frames. The limit of 200
        // leaves room and still ends the loop for a spot that does not finish.
        for (int frame = 0; frame < 200 && spot.buildLevel == level; ++frame) app.Tick(1.0f / 60);
    }
    // A new start of the level on what the store holds: the spots and the registry made again.
    BuildableObject_Scelect& Restart() {
        engine::SceneObject::Destroy(props);
        // Null when a test calls Restart before any StartLevel result was kept.
        if (registry) engine::SceneObject::Destroy(&registry->Owner());
        app.Tick(1.0f / 60);
        // The model hands out a reference to the record it holds in memory. It is emptied and then
        // filled from the store, so progress that was not saved cannot leak into the new start.
        // With nothing stored, the default record stays.
        BuildData& cached = BuildDataModel::Current().GetData(kBuild);
        cached = BuildData{};
        if (const auto stored = Record(kBuild); !stored.is_null()) from_json(stored, cached);
        props = &engine::SceneObject::Create("SceneProps");
        BuildableObject_Scelect& spot = MakeChoiceSpot();
        registry = &StartLevel();
        return spot;
    }
    // Set by tests that keep the result of StartLevel, and by Restart itself, so that the next
    // Restart can destroy the old registry.
    SceneVariables* registry = nullptr;

    // Depends on the record in BuildDataModel as well as on the table: changing the record's
    // entries or isMax changes the result without reloading anything.
    static int Bonus() { return Config::SelectBuild().GetCurItemPriceMultipleAmount(kBuild); }
    static bool Shown(const engine::Ref<CostLabel>& label) { return label->IsActive; }
};

}  // namespace

// The maximum takes the largest cell of each level. The test writes straight into the record in
// memory, so no spot, payment or save takes part.
TEST_F(BuildChoiceTest, TheBonusSumsTheChosenCellsAndTheExtraChoiceGivesTheMaximum) {
    SelectBuildTable& table = Config::SelectBuild();
    EXPECT_EQ(table.GetMaxItemPriceMultiple(kBuild), 20 + 15 + 30);
    BuildData& record = BuildDataModel::Current().GetData(kBuild);
    struct Case {
        std::vector<BuildData::BuildLevelData> chosen;
        bool isMax;
        int bonus;
    };
    // Each entry pairs a level with a cell position, and -1 stands for no choice yet. In the third
    // case position 7 is past the two cells of level 2, so the sum is 20 + 0 + 30. In the last
    // case the entries alone would give 0 + 5 + 0, but isMax overrides them with 65.
    for (Case c : {Case{{{1, -1}, {2, -1}, {3, -1}}, false, 0}, Case{{{1, 1}, {2, 1}, {3, 0}}, false, 10 + 15 + 30},
                   Case{{{1, 2}, {2, 7}, {3, 0}}, false, 20 + 30},  // a cell the level lacks counts nothing
                   Case{{{1, 0}, {2, 0}, {3, -1}}, true, 65}}) {     // the extra choice, whatever the entries say
        record.levelDataList = c.chosen;
        record.isMax = c.isMax;
        EXPECT_EQ(Bonus(), c.bonus);
    }
}

TEST_F(BuildChoiceTest, PayingAChoiceStepWaitsForTheChoiceWhichBringsTheStarsTheEventAndTheSave) {
    BuildableObject_Scelect& spot = MakeChoiceSpot();
    StartLevel();
    EXPECT_EQ(Record(kBuild)["levelDataList"].size(), 3u) << "a new record holds one entry per build level";
    std::vector<int> built;
    EventCenter::AddListener<int>("OnBuildComplete", &built, [&](int id) { built.push_back(id); });

    Pay(spot);
    EXPECT_EQ(spot.buildLevel, 1);
    EXPECT_EQ(journal.back(), "OnUpgrade 1 stars 0") << "the owner opens the dialog; no stars yet";
    EXPECT_TRUE(built.empty());
    EXPECT_EQ(Record(kBuild)["CurLevel"], 0) << "a quit now leaves the step to be offered again";
    EXPECT_TRUE(spot.ChoicePending());

    spot.OnNewBuildChoosed(kBuild + 1, 1);  // another build's answer
    EXPECT_EQ(StarSystem::StarCount(), 0);
    // Position 1 of level 1 is the cell with multiple 10 and 2 stars. Had the second answer
    // counted as well, its 3 stars would make the total 5 and the bonus would be 20.
    spot.OnNewBuildChoosed(kBuild, 1);
    spot.OnNewBuildChoosed(kBuild, 2);  // a second answer to the same step
    EXPECT_EQ(StarSystem::StarCount(), 2) << "the chosen cell's stars, once; not the step's";
    EXPECT_EQ(built, std::vector<int>{kBuild});
    EXPECT_EQ(Record(kBuild)["CurLevel"], 1);
    EXPECT_EQ(Record(kBuild)["buildSelectIdx"], 1);
    EXPECT_EQ(Record(kBuild)["levelDataList"][0]["buildSelectIdx"], 1);
    EXPECT_DOUBLE_EQ(spot.cost, 200) << "the label is set for the next step";
    EXPECT_EQ(Bonus(), 10);
    // The listener holds a reference to built and is registered under its address, so it must go
    // before built does.
    EventCenter::RemoveListener<int>("OnBuildComplete", &built);
}

TEST_F(BuildChoiceTest, AStepPaidBeforeAQuitIsOfferedAgainWithoutPayingTwice) {
    {
        // The inner block keeps this reference from being used after Restart, which destroys the
        // spot.
        BuildableObject_Scelect& spot = MakeChoiceSpot();
        registry = &StartLevel();
        Pay(spot);
        ASSERT_TRUE(spot.ChoicePending());
    }
    // Read after the step was paid, so any second payment would show as a difference at the end.
    const double cash = Data::Currency().Cash();
    // The next start reads the record as it was saved: the old level, nothing left to pay.
    BuildableObject_Scelect& again = Restart();
    EXPECT_EQ(again.buildLevel, 0);
    EXPECT_DOUBLE_EQ(again.cost, 0);
    // The restored cost is 0, so one frame is enough to finish the step and bring the choice back.
    again.OnPlayerEnter();
    app.Tick(1.0f / 60);
    EXPECT_EQ(again.buildLevel, 1);
    EXPECT_TRUE(again.ChoicePending());
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), cash);
}

TEST_F(BuildChoiceTest, TheExtraLabelShowsAtTheLastLevelUnlessTheBestWasChosenEverywhere) {
    struct Case {
        std::vector<int> picks;
        bool extra;
    };
    // Picks are cell positions for levels 1 to 3. {2, 1, 0} takes the largest cell each time, 20,
    // 15 and 30, so nothing better is left to offer; {1, 1, 0} takes 10 at level 1 and falls short
    // of the maximum.
    for (Case c : {Case{{1, 1, 0}, true}, Case{{2, 1, 0}, false}}) {
        // Without this the second case would start from the finished level 3 of the first.
        PlayerPrefs::DeleteKey("NULLBuildDataKey9");
        BuildableObject_Scelect& spot = Restart();
        for (int pick : c.picks) {
            // Checked before every step, so the extra label must stay hidden through levels 0, 1
            // and 2.
            EXPECT_FALSE(Shown(spot.levelMaxCostLabel));
            Pay(spot);
            spot.OnNewBuildChoosed(kBuild, pick);
            spot.OnPlayerExit();
        }
        EXPECT_EQ(spot.buildLevel, 3);
        EXPECT_EQ(Shown(spot.levelMaxCostLabel), c.extra) << c.picks[0];
    }
}

TEST_F(BuildChoiceTest, TheExtraLabelFillsInTwoSecondsAnnouncesOncePerEntryAndIsTakenOnce) {
    BuildableObject_Scelect& spot = MakeChoiceSpot();
    StartLevel();
    // These picks add up to 0 + 5 + 30 = 35, below the maximum of 65, so the extra choice is still
    // worth offering.
    for (int pick : {0, 0, 0}) {
        Pay(spot);
        spot.OnNewBuildChoosed(kBuild, pick);
        spot.OnPlayerExit();
    }
    ASSERT_TRUE(spot.CheckToPopLevelMaxCostLabel());
    int full = 0;
    spot.fillLabelFull.Add(&full, [&] { ++full; });
    auto stand = [&](float seconds) {
        // Ticks in frames of a sixtieth. The times used keep clear of the two second mark, 1.5
        // below it and 2.2 or 2.5 above, so rounding in the sum of frames does not decide the
        // result.
        for (float t = 0; t < seconds; t += 1.0f / 60) app.Tick(1.0f / 60);
    };
    spot.OnPlayerEnterMaxCostLabel();
    stand(1.5f);
    spot.OnPlayerExitMaxCostLabel();
    EXPECT_FLOAT_EQ(spot.maxCostLabelTimer, 0) << "leaving at 1.5 s resets the fill";
    spot.OnPlayerEnterMaxCostLabel();
    stand(1.5f);
    EXPECT_EQ(full, 0);
    // Brings this stay to 2.5 s, past the mark; the 1.5 s before the exit do not count towards it.
    stand(1.0f);
    EXPECT_EQ(full, 1);
    stand(2.0f);
    EXPECT_EQ(full, 1) << "once per entry";
    spot.OnPlayerExitMaxCostLabel();
    spot.OnPlayerEnterMaxCostLabel();
    stand(2.2f);
    EXPECT_EQ(full, 2);

    const int stars = StarSystem::StarCount();
    spot.OnMaxBuildChoosed(kBuild, 0);
    // The repeated answer must leave the bonus, the stars and the hidden label as the first one
    // set them.
    spot.OnMaxBuildChoosed(kBuild, 0);
    EXPECT_EQ(Bonus(), 65);
    EXPECT_EQ(StarSystem::StarCount(), stars) << "the extra choice brings no stars";
    EXPECT_TRUE(Record(kBuild)["isMax"].get<bool>());
    EXPECT_FALSE(Shown(spot.levelMaxCostLabel)) << "hidden for good";
    EXPECT_FALSE(spot.CheckToPopLevelMaxCostLabel());
}
