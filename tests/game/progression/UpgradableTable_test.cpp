// The video table's upgrade panel from the shipped spot template: three table models, the price of
// each step, paying in cash, a ticket or a video, and the top level.
#include <gtest/gtest.h>

#include <string>

#include "engine/data/Resources.h"
#include "game/framework/EventCenter.h"
#include "game/progression/RVTableBuildLock.h"
#include "game/stations/EatInTable.h"
#include "game/stations/UpgradableTable.h"
#include "tests/game/progression/ProgressionFixture.h"

namespace {

using EatInSystem::UpgradableTable;

class UpgradableTableTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        engine::SceneObject& spotObject = engine::Resources::Current().Instantiate("Prefabs/Build/RVTableSpot", props);
        spot = &spotObject.GetComponent<BuildableObject>();
        spot->BuildID = 2;  // one step of 100, built
        table = &spotObject.GetComponent<UpgradableTable>();
        StartLevel();
        spot->buildLevel = 1;
        spotObject.GetComponent<RVTableBuildLock>().InitBuild();
        app.Tick(1.0f / 60);
    }
    // Whether model i (0 for level 1) is what the spot shows, and whether its object is on at all.
    bool Shown(size_t i) const { return table->eatInTableList[i]->tableVisiable->ActiveInHierarchy(); }
    bool On(size_t i) const { return table->eatInTableList[i]->Owner().ActiveInHierarchy(); }
    void Settle() {
        for (int frame = 0; frame < 40; ++frame) app.Tick(1.0f / 60);
    }

    BuildableObject* spot = nullptr;
    UpgradableTable* table = nullptr;
};

}  // namespace

TEST_F(UpgradableTableTest, ANewTableShowsItsFirstModelAndThePriceOfTheFirstStep) {
    ASSERT_EQ(table->MaxUpgradeLevel(), 3);
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(On(1)) << "models not shown stay off, out of the customers' and the bot's reach";
    EXPECT_FALSE(On(2));
    EXPECT_EQ(table->level_txt->text, "1/3");
    EXPECT_EQ(table->cost_txt->text, "300");
    EXPECT_FLOAT_EQ(table->fill->FillAmount(), 1.0f / 3);
}

TEST_F(UpgradableTableTest, CashBuysAStepOnceWhenItCoversThePriceAndTheWalletIsSavedAtOnce) {
    GiveCash(299);
    EXPECT_FALSE(table->btn_Money->interactable);
    table->UpgradeByMoney();
    EXPECT_EQ(table->Level(), 1) << "299 does not cover 300";
    GiveCash(301);
    EXPECT_TRUE(table->btn_Money->interactable);
    // The panel shows only with the player near (the road test presses it); here it is called as its
    // button would.
    table->UpgradeByMoney();
    table->UpgradeByMoney();  // the same frame
    EXPECT_EQ(table->Level(), 2);
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), 300) << "one step bought";
    EXPECT_DOUBLE_EQ(StoredCash(), 300);
    EXPECT_EQ(PlayerPrefs::GetInt("RVTables2_Level", 0), 2);
    EXPECT_FALSE(table->btn_Money->Owner().ActiveSelf()) << "the buttons wait for the new model";
    Settle();
    EXPECT_TRUE(table->btn_Money->Owner().ActiveSelf());
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(Shown(1) && On(1));
    EXPECT_FLOAT_EQ(table->eatInTableList[1]->tableVisiable->GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(table->cost_txt->text, "800");
    EXPECT_EQ(table->level_txt->text, "2/3");
}

TEST_F(UpgradableTableTest, ATicketUpgradesAtOnceAndTheTopLevelHidesThePanel) {
    Data::Currency().AddTickets(3, "", "");
    int watched = 0;
    EventCenter::AddListener("OnWatchRVSuccess", &watched, [&] { ++watched; });
    table->UpgradeByRv();
    EXPECT_EQ(table->Level(), 2);
    EXPECT_EQ(Data::Currency().TicketCount(), 2);
    EXPECT_EQ(watched, 1);
    Settle();
    table->UpgradeByRv();
    Settle();
    EventCenter::RemoveListener("OnWatchRVSuccess", &watched);
    EXPECT_EQ(table->Level(), 3);
    EXPECT_TRUE(Shown(2));
    EXPECT_FALSE(On(1));
    EXPECT_EQ(table->cost_txt->text, "Max");
    EXPECT_FALSE(table->btn_RV->Owner().ActiveSelf());
    EXPECT_FALSE(table->btn_Money->interactable);
    EXPECT_FALSE(table->upgradeLabel->ActiveSelf());
    table->UpgradeByRv();
    EXPECT_EQ(Data::Currency().TicketCount(), 1) << "nothing is spent at the top";
}

TEST_F(UpgradableTableTest, AnUnbuiltSpotShowsNoModelToSeatCustomersAt) {
    engine::SceneObject& other = engine::Resources::Current().Instantiate("Prefabs/Build/RVTableSpot", props);
    other.GetComponent<BuildableObject>().BuildID = 1;
    // As the level start does: the spot loads unbuilt and hides its table, then the table starts.
    other.GetComponent<BuildableObject>().LoadData(0);
    other.GetComponent<RVTableBuildLock>().InitBuild();
    app.Tick(1.0f / 60);
    const UpgradableTable& unbuilt = other.GetComponent<UpgradableTable>();
    for (size_t i = 0; i < 3; ++i)
        EXPECT_FALSE(unbuilt.eatInTableList[i]->IsActive()) << "model " << i;
}
