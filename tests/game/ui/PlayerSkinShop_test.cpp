/*
 * Exercises the skin shop through its panel: listing skins, choosing the buttons that fit each
 * skin, paying with cash or with tickets, and lighting the badge for an affordable skin. A test
 * opens the panel, sets the wallet, clicks a skin item by name and then looks at which buttons are
 * visible or presses one. Purchases are checked across the wallet, the skin data and the manager's
 * current selection, which have to agree afterwards. Selecting an item comes before buying, since
 * the panel's purchase buttons act on the skin being shown.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/EventCenter.h"
#include "game/framework/Managers.h"
#include "game/framework/PlayerPrefs.h"
#include "game/framework/UIManager.h"
#include "game/progression/PlayerSkinManager.h"
#include "game/ui/PlayerSkinPanel.h"
#include "game/ui/ReddotMananger.h"
#include "engine/log/Log.h"
#include "engine/log/Sinks.h"
#include "tests/game/ui/DialogRootFixture.h"

namespace {

// The shipped skin shop under the dialog root, with the skin manager running and no level loaded.
class PlayerSkinShopTest : public DialogRootTest {
protected:
    PlayerSkinShopTest() {
        engine::SceneObject::Create("PlayerSkinManager").AddComponent<PlayerSkinManager>();
        OpenDialogRoot();
        PlayerSkinManager::SetIsUnlock(true);
    }
    PlayerSkinPanel& Open() {
        auto* panel = Managers::UI().OpenUI<PlayerSkinPanel>();
        EXPECT_NE(panel, nullptr);
        // Runs 0.6 s of frames so that tests look at the panel settled and not in its first frame.
        Run(0.6f);
        return *panel;
    }
    // Goes through the event system by object name, as a player's press would; false means no
    // button of that name took the click.
    static bool Click(const std::string& name) {
        return engine::Application::Current().GetOrAddService<engine::EventSystem>().ClickButtonNamed(name) != nullptr;
    }
    static bool Shown(const engine::Ref<engine::Button>& b) { return b && b->Owner().ActiveInHierarchy(); }
    // Moves the wallet by the difference through its own spend and gain calls, so the change takes
    // the same path as in play. Going from 299 to 450 adds 151; asking for the amount already held
    // adds 0.
    static void SetCash(double cash) {
        CurrencyDataModel& wallet = Data::Currency();
        if (cash < wallet.Cash())
            wallet.CostCash(wallet.Cash() - cash, "Money_Spend", "Test", false);
        else
            wallet.AddCash(cash - wallet.Cash(), "Money_Gain", "Test");
    }
};

TEST_F(PlayerSkinShopTest, TheShopListsEverySkinAndShowsTheWornOne) {
    PlayerSkinPanel& panel = Open();
    EXPECT_EQ(panel.playerSkinItemList.size(), PlayerSkinManager::GetPlayerSkinConfig().allSkinItemList.size());
    ASSERT_TRUE(panel.curPanelShowSkinItem);
    EXPECT_EQ(panel.curPanelShowSkinItem->CurSkinName(), PlayerSkinName::Style1);
    EXPECT_EQ(PlayerSkinManager::Instance()->currentPlayerSkinSelectName, PlayerSkinName::Style1);
}

TEST_F(PlayerSkinShopTest, AShowingBeforeTheListExistsIsLoggedAndChangesNothing) {
    // Loaded but not opened, so the item list has not been built yet when the update is called.
    auto* panel = Managers::UI().LoadUI<PlayerSkinPanel>("PlayerSkinPanel");
    ASSERT_NE(panel, nullptr);
    auto sink = std::make_shared<engine::MemorySink>();
    // The sink is attached around this one call, so a matching line can come from nowhere else.
    engine::Log::AddSink(sink);
    panel->UpdateCurrentSkin();
    engine::Log::RemoveSink(sink);
    EXPECT_TRUE(sink->Contains("皮肤界面还未进行初始化"));
    EXPECT_FALSE(panel->curPanelShowSkinItem);
}

TEST_F(PlayerSkinShopTest, ACashSkinIsBoughtOnceOnlyWhileTheWalletCoversIt) {
    PlayerSkinPanel& panel = Open();
    // One short of the price of 300, the closest amount that must still be refused.
    SetCash(299);
    ASSERT_TRUE(Click("SkinItem_Style3"));
    EXPECT_FALSE(Shown(panel.money_btn));
    EXPECT_TRUE(Shown(panel.moneyDisable_btn)) << "the greyed twin for a price the wallet does not cover";
    // The handler is called directly although its button is hidden, which shows that it checks the
    // wallet itself and does not depend on the button's visibility.
    panel.OnCashBtnClick();
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), 299) << "refused, not half-done";

    SetCash(450);
    // Selected again after the wallet change, before the panel's buttons are looked at.
    ASSERT_TRUE(Click("SkinItem_Style3"));
    ASSERT_TRUE(Shown(panel.money_btn));
    panel.OnCashBtnClick();
    panel.OnCashBtnClick();
    // 450 - 300 leaves 150, and the total spent on skins below records the same single 300.
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), 150) << "two clicks buy once";
    EXPECT_DOUBLE_EQ(std::stod(PlayerPrefs::GetString(CurrencyDataModel::CASH_KEY, "0")), 150) << "the wallet is saved at once";
    EXPECT_DOUBLE_EQ(PlayerSkinManager::TotalSkinCashSpend(), 300);
    EXPECT_TRUE(PlayerSkinManager::GetPlayerSkinDataModel().GetData(PlayerSkinName::Style3).isActive);
    EXPECT_EQ(PlayerSkinManager::Instance()->currentPlayerSkinSelectName, PlayerSkinName::Style3) << "bought and selected";
    EXPECT_FALSE(Shown(panel.money_btn));
}

TEST_F(PlayerSkinShopTest, AWayASkinDoesNotOfferHasNoButton) {
    PlayerSkinPanel& panel = Open();
    // Plenty of cash, so a missing cash button can be put down to the skin's own terms and not to
    // its price.
    SetCash(5000);
    ASSERT_TRUE(Click("SkinItem_Style4"));  // videos only
    EXPECT_FALSE(Shown(panel.money_btn));
    EXPECT_FALSE(Shown(panel.moneyDisable_btn));
    EXPECT_TRUE(Shown(panel.mutipleRv_btn));
    // The panel stays open between selections, so each one also has to hide what the previous skin
    // had shown.
    ASSERT_TRUE(Click("SkinItem_Style6"));  // cash only
    EXPECT_TRUE(Shown(panel.money_btn));
    EXPECT_FALSE(Shown(panel.mutipleRv_btn));
    ASSERT_TRUE(Click("SkinItem_Style5"));  // an event reward
    EXPECT_FALSE(Shown(panel.money_btn));
    EXPECT_FALSE(Shown(panel.mutipleRv_btn));
    EXPECT_TRUE(Shown(panel.disableSelected_btn));
    EXPECT_FALSE(Shown(panel.selected_btn));
}

TEST_F(PlayerSkinShopTest, TicketsCountAsVideosUntilTheSkinIsOwned) {
    PlayerSkinPanel& panel = Open();
    // Exactly the number of videos this skin asks for: the first ticket brings the text to 1/2,
    // the second completes it, and none is left over.
    Data::Currency().AddTickets(2, "Test", "Test");
    int watched = 0;
    int key = 0;
    // Counts the video event, which a ticket raises just as a watched video does. The lambda
    // refers to a local, hence the removal at the end.
    EventCenter::AddListener("OnWatchRVSuccess", &key, [&watched] { ++watched; });
    ASSERT_TRUE(Click("SkinItem_Style4"));
    ASSERT_TRUE(Click(panel.mutipleRv_btn->Owner().Name()));
    EXPECT_EQ(panel.mutipleRv_txt->text, "1/2");
    EXPECT_FALSE(PlayerSkinManager::GetPlayerSkinDataModel().GetData(PlayerSkinName::Style4).isActive);
    ASSERT_TRUE(Click(panel.mutipleRv_btn->Owner().Name()));
    EXPECT_TRUE(PlayerSkinManager::GetPlayerSkinDataModel().GetData(PlayerSkinName::Style4).isActive);
    EXPECT_EQ(PlayerSkinManager::Instance()->currentPlayerSkinSelectName, PlayerSkinName::Style4);
    EXPECT_EQ(Data::Currency().TicketCount(), 0);
    EXPECT_EQ(watched, 2);
    EventCenter::RemoveListener("OnWatchRVSuccess", &key);
}

TEST_F(PlayerSkinShopTest, TheBadgeLightsWhileTheWalletCoversASkinForSale) {
    // A level's spawn starts the badge following the wallet.
    PlayerSkinManager::SetIsChooseSkinDone(true);
    PlayerSkinManager::OnPlayerSpawned();
    SetCash(100);
    // Update is called by hand so that the badge's value is current before it is read; no frame
    // runs in between.
    ReddotMananger::Instance().Update();
    EXPECT_EQ(ReddotMananger::Instance().GetTreeNode("PlayerSkin").Value(), 0);
    // Exactly the price of Style3, so an amount equal to the price counts as enough.
    SetCash(300);
    ReddotMananger::Instance().Update();
    EXPECT_EQ(ReddotMananger::Instance().GetTreeNode("PlayerSkin").Value(), 1);
    PlayerSkinManager::SetSkinDataActive(PlayerSkinName::Style3);
    // The new amount makes the badge look at the wallet again. The expected 0 depends on every
    // other cash price being above 1000.
    SetCash(1000);
    ReddotMananger::Instance().Update();
    EXPECT_EQ(ReddotMananger::Instance().GetTreeNode("PlayerSkin").Value(), 0) << "the only skin it covered is owned";
}

}  // namespace
