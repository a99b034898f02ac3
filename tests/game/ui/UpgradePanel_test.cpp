/*
 * Buys upgrades through the shipped panel and follows each purchase into the wallet, the stored
 * level and the "OnUpgrade" event. The fixture fills the panel from a small configuration in which
 * pair number n holds the price for leaving level n + 1 and the value that holds at that level.
 * Buttons are mostly pressed by name through the event system, so a hidden button cannot be
 * pressed. A frame has to pass between two purchases, as a second click within the same frame buys
 * nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "game/config/WorldConfig.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/EventCenter.h"
#include "game/framework/Managers.h"
#include "game/framework/UIManager.h"
#include "game/framework/WorldDataModel.h"
#include "game/progression/UpgradeInfo.h"
#include "game/ui/Button_Money.h"
#include "game/ui/Button_RV.h"
#include "game/ui/UpgradePanel.h"
#include "tests/game/ui/DialogRootFixture.h"

namespace {

// Builds one upgrade from pairs of price and value. The icon name comes from the title, so
// "Capacity" gives Icon_Capacity, which the cell shows as Icons/Icon_Capacity.
UpgradeCellConfig Cell(UpgradeType type, const std::string& title, std::vector<std::pair<double, int>> pairs) {
    UpgradeCellConfig cell;
    cell.upgradeType = type;
    cell.title = title;
    cell.icon = "Icon_" + title;
    for (auto [cost, value] : pairs) cell.values.push_back({cost, value});
    return cell;
}

// The shipped upgrade panel under the dialog root, filled with a small configuration, and every
// "OnUpgrade" heard.
class UpgradePanelTest : public DialogRootTest {
protected:
    UpgradePanelTest() {
        OpenDialogRoot();
        // Capacity has three levels: 100 leads to level 2 with value 2, and 250 to level 3 with
        // value 5. The 400 of the last pair is never charged, because there is no level after it.
        // Speed has two levels, and its first step is free.
        config.upgradeCellConfigs = {Cell(UpgradeType::Capacity, "Capacity", {{100, 0}, {250, 2}, {400, 5}}),
                                     Cell(UpgradeType::MoveSpeed, "Speed", {{0, 0}, {50, 30}})};
        // The address of the vector is the listener's key, and the destructor needs the same one
        // to remove it.
        EventCenter::AddListener<UpgradeInfo>(kOnUpgradeEvent, &heard, [this](UpgradeInfo info) { heard.push_back(info); });
        panel = Managers::UI().OpenUI<UpgradePanel>();
        panel->SetData(config);
    }
    // The listener refers to this fixture, so it has to go before the members do. A destructor's
    // body runs ahead of them and of the base class.
    ~UpgradePanelTest() override { EventCenter::RemoveListener<UpgradeInfo>(kOnUpgradeEvent, &heard); }

    UpgradeCell_UI& CellAt(size_t i) { return *panel->cells.at(i); }
    // A press as the pointer and the input scripts deliver it; false when no such button is shown.
    static bool Press(const std::string& name) { return engine::EventSystem::Current().ClickButtonNamed(name) != nullptr; }
    // Loads a separate model from storage, so the answer is the saved level and not the one in
    // memory. Initialize has to name the world before Load.
    static int StoredLevel(UpgradeType type) {
        WorldDataModel stored;
        stored.Initialize("default");
        stored.Load();
        return stored.GetUpgradeLevel(type);
    }

    WorldConfig config;
    std::vector<UpgradeInfo> heard;
    UpgradePanel* panel = nullptr;
};

}  // namespace

TEST_F(UpgradePanelTest, ACellSellsItsLevelsForCashUntilTheLastShowsMax) {
    ASSERT_NE(panel, nullptr);
    // The panel has four cells whatever the configuration, and only two upgrades are given, so two
    // cells are left to hide.
    ASSERT_EQ(panel->cells.size(), 4u);
    UpgradeCell_UI& cell = CellAt(0);
    EXPECT_EQ(cell.txt_cellName->text, "Capacity");
    EXPECT_EQ(cell.img_icon->sprite, "Icons/Icon_Capacity");
    EXPECT_EQ(cell.txt_Level->text, "Lv.1");
    EXPECT_EQ(cell.btn_money->txt_Cost->text, "100") << "level 1 sells at pair 0's price";
    EXPECT_FALSE(CellAt(2).Owner().ActiveSelf()) << "cells past the configuration hide";
    EXPECT_FALSE(CellAt(3).Owner().ActiveSelf());

    // The 1000 falls by 100 to 900 and then by 250 to 650, the two balances checked below.
    Data::Currency().AddCash(1000, "", "");
    ASSERT_TRUE(Press("btn_money0"));
    EXPECT_EQ(cell.txt_Level->text, "Lv.2");
    EXPECT_EQ(cell.btn_money->txt_Cost->text, "250");
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].upgradeType, UpgradeType::Capacity);
    EXPECT_EQ(heard[0].Value, 2) << "the event carries the value at the new level, pair 1's";
    EXPECT_FALSE(heard[0].viaLoading);
    EXPECT_EQ(StoredLevel(UpgradeType::Capacity), 2) << "the level is saved at once";
    CurrencyDataModel wallet;
    wallet.Load();
    EXPECT_DOUBLE_EQ(wallet.Cash(), 900) << "the wallet is saved at once";

    // Without this frame the next press would count as a second click of the same frame and be
    // ignored.
    app.Tick(0.02f);
    ASSERT_TRUE(Press("btn_money0"));
    EXPECT_EQ(cell.txt_Level->text, "Lv.3");
    EXPECT_TRUE(cell.MAX->ActiveSelf()) << "three pairs: level 3 is the last";
    EXPECT_FALSE(cell.btn_money->Owner().ActiveSelf());
    EXPECT_FALSE(cell.btn_rv->Owner().ActiveSelf());
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), 650);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].Value, 5);
    app.Tick(0.02f);
    // The money button went away with the last level, so the press finds no button at all.
    EXPECT_FALSE(Press("btn_money0")) << "nothing is sold past the last level";
}

TEST_F(UpgradePanelTest, APurchaseIsRefusedWhenTheWalletNoLongerCoversItAndTwoClicksInOneFrameBuyOnce) {
    Data::Currency().AddCash(400, "", "");
    ASSERT_TRUE(Press("btn_money0"));
    // After the first purchase 300 is left, which would cover the next price of 250. Only the one
    // purchase per frame rule can be what stops this click.
    Press("btn_money0");
    EXPECT_EQ(StoredLevel(UpgradeType::Capacity), 2) << "the second click of the frame buys nothing";
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), 300);
    EXPECT_EQ(heard.size(), 1u);

    app.Tick(0.02f);
    // This brings the wallet from 300 down to 200, below the price of 250.
    Data::Currency().CostCash(100, "", "", false);
    // The button still looks affordable to a click that lands before its refresh.
    CellAt(0).btn_money->button->interactable = true;
    // The click goes straight to the button, which was just made clickable by force, so the
    // refusal has to come from the wallet check made at purchase time.
    CellAt(0).btn_money->button->Click();
    EXPECT_EQ(StoredLevel(UpgradeType::Capacity), 2) << "200 does not cover 250";
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), 200);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(UpgradePanelTest, AFreeLevelShowsFreeAndATicketBuysALevelInPlaceOfAVideo) {
    UpgradeCell_UI& speed = CellAt(1);
    EXPECT_EQ(speed.btn_money->txt_Cost->text, "FREE");
    ASSERT_TRUE(Press("btn_money1")) << "a price of 0 is affordable with an empty wallet";
    // With two pairs, level 2 is already the last, so a single free purchase brings up the MAX
    // sign.
    EXPECT_EQ(StoredLevel(UpgradeType::MoveSpeed), 2);
    EXPECT_TRUE(speed.MAX->ActiveSelf());

    app.Tick(0.02f);
    Data::Currency().AddTickets(1, "", "");
    // Capacity costs 100 and the wallet is empty, so this level can only have been paid for with
    // the ticket. The event is raised as for a cash purchase.
    ASSERT_TRUE(Press("btn_rv0"));
    EXPECT_EQ(StoredLevel(UpgradeType::Capacity), 2);
    EXPECT_EQ(Data::Currency().TicketCount(), 0);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].upgradeType, UpgradeType::Capacity);
}

TEST_F(UpgradePanelTest, ThePanelIsFilledAgainOnlyForAnotherConfiguration) {
    // The same object is passed again with new content, which shows that the panel goes by which
    // configuration it is given and does not compare what is inside.
    config.upgradeCellConfigs[0].title = "Changed in place";
    panel->SetData(config);
    EXPECT_EQ(CellAt(0).txt_cellName->text, "Capacity") << "the same configuration keeps the cells as they are";

    WorldConfig other;
    // Three upgrades, in another order and with other prices, so a cell that kept anything from
    // the first filling would show it.
    other.upgradeCellConfigs = {Cell(UpgradeType::GlobalCashMul, "Profit", {{900, 0}, {1800, 1}}),
                                Cell(UpgradeType::CustomerCount, "Customers", {{10, 0}, {20, 1}}),
                                Cell(UpgradeType::Capacity, "Capacity", {{5, 0}, {6, 1}})};
    panel->SetData(other);
    EXPECT_EQ(CellAt(0).txt_cellName->text, "Profit");
    EXPECT_EQ(CellAt(0).btn_money->txt_Cost->text, "900");
    EXPECT_TRUE(CellAt(2).Owner().ActiveSelf()) << "the third cell shows for a third upgrade";
    EXPECT_FALSE(CellAt(3).Owner().ActiveSelf());
}

TEST_F(UpgradePanelTest, ThePanelHidesASecondAfterItsCloseAndStaysOpenWhenReopenedMeanwhile) {
    EXPECT_TRUE(panel->IsShow());
    ASSERT_TRUE(Press("btn_closeUpgrade"));
    Run(0.5f);
    EXPECT_TRUE(panel->IsShow()) << "the closing clip plays for a second";
    // Together with the half second before, 1.1 seconds have passed since the close, just beyond
    // the second it takes.
    Run(0.6f);
    EXPECT_FALSE(panel->IsShow());

    Managers::UI().OpenUI<UpgradePanel>();
    Managers::UI().CloseUI<UpgradePanel>();
    Run(0.5f);
    Managers::UI().OpenUI<UpgradePanel>();
    // The first close would have hidden the panel half a second into this run. Still being shown
    // at its end means that reopening cancelled it.
    Run(1.0f);
    EXPECT_TRUE(panel->IsShow()) << "opened again while closing, it stays open";
}
