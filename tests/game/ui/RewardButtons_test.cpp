/*
 * Tests the two reward buttons, one paid with cash and one with a ticket or a video. Buttons are
 * assembled by hand on plain objects, and grants and the video event are written to one journal,
 * so a test can check both how often they happened and in which order. A cash button follows the
 * wallet and spends on click; a video button spends a ticket if there is one and otherwise asks
 * the ads manager, staying in a requesting state until the video ends. Video tests must call
 * StartAds before clicking.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/Config.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/EventCenter.h"
#include "game/framework/GameTypes.h"
#include "game/framework/Managers.h"
#include "game/services/AdsManager.h"
#include "game/ui/Button_Money.h"
#include "game/ui/Button_RV.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

// Buttons on plain objects, a wallet, and the local video client with a video loaded.
class RewardButtonsTest : public ServicesFixture {
protected:
    RewardButtonsTest() {
        // Types are registered and the config is loaded before the player data is.
        RegisterGameTypes();
        Config::LoadCFG();
        Data::LoadData();
        EventCenter::AddListener("OnWatchRVSuccess", this, [this] { journal.push_back("OnWatchRVSuccess"); });
    }

    template <class T>
    T& MakeButton(const char* name) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        // The Button goes on first because the reward component works with the one on its own
        // object; the tests reach it through the component's button field without setting it.
        object.AddComponent<engine::Button>();
        return object.AddComponent<T>();
    }
    Button_Money& MoneyButton() {
        Button_Money& b = MakeButton<Button_Money>("Button_Money");
        engine::SceneObject& label = engine::SceneObject::Create("Cost");
        label.SetParent(&b.Owner());
        b.txt_Cost.Reset(&label.AddComponent<engine::Text>());
        // The first colour is used while the cost is affordable, the second while it is not.
        b.textColors = {engine::Color{0, 1, 0, 1}, engine::Color{1, 0, 0, 1}};
        b.GetRewardEvent.Add(this, [this] { journal.push_back("grant"); });
        return b;
    }
    Button_RV& VideoButton() {
        Button_RV& b = MakeButton<Button_RV>("Button_RV");
        b.rvRoot.Reset(&engine::SceneObject::Create("rvRoot"));
        b.ticketRoot.Reset(&engine::SceneObject::Create("ticketRoot"));
        b.message_Name = "TestPlacement";
        b.message_Source = "TestSource";
        // Called once both icon roots are set, so that the right one is active for the tickets
        // held at that moment.
        b.OnTicketRefresh();
        return b;
    }
    void StartAds() {
        Clients().keys.mediationSdkKey = "key";
        // Videos are made available before the ads are initialised, and the ticks afterwards leave
        // time for one to load.
        Mediation().SetFill(true);
        Mediation().SetShowDuration(1.0);
        Managers::AD()->InitAds(nullptr);
        Tick(2);
    }
    bool Shows(const engine::Text& text, engine::Color c) const { return text.color == c; }

    // Bound before LoadData runs in the constructor body, so it relies on the data being loaded
    // into this same object.
    CurrencyDataModel& wallet = Data::Currency();
    std::vector<std::string> journal;
};

}  // namespace

TEST_F(RewardButtonsTest, ACashButtonIsUsableExactlyWhileTheCostIsAffordable) {
    struct Case {
        const char* what;
        double cash;
        double cost;
        const char* text;
        bool usable;
        double cashAfterClick;
    };
    // 250 against 250 is affordable and leaves 0, while 249 is refused and stays. 20000 - 12345
    // leaves 7655, and the label shortens the cost to 12.3K. A cost of 0 reads FREE and works with
    // an empty wallet.
    for (const Case& c : {Case{"free with no cash", 0, 0, "FREE", true, 0},
                          Case{"exactly the cash held", 250, 250, "250", true, 0},
                          Case{"short by one", 249, 250, "250", false, 249},
                          Case{"money text", 20000, 12345, "12.3K", true, 7655}}) {
        SCOPED_TRACE(c.what);
        // The wallet is emptied first because it carries over from the previous case.
        wallet.CostCash(wallet.Cash(), "", "", false);
        wallet.AddCash(c.cash, "", "");
        journal.clear();
        Button_Money& b = MoneyButton();
        b.SetCost(c.cost);
        EXPECT_EQ(b.txt_Cost->text, c.text);
        EXPECT_EQ(b.button->interactable, c.usable);
        EXPECT_EQ(b.txt_Cost->color, b.textColors[c.usable ? 0 : 1]);
        b.button->interactable = true;  // a click that slips through while short still pays nothing
        b.button->Click();
        EXPECT_DOUBLE_EQ(wallet.Cash(), c.cashAfterClick);
        EXPECT_EQ(journal, c.usable ? std::vector<std::string>{"grant"} : std::vector<std::string>{});
        CurrencyDataModel stored;
        stored.Load();
        EXPECT_DOUBLE_EQ(stored.Cash(), wallet.Cash()) << "the spend is saved at once";
        engine::SceneObject::Destroy(&b.Owner());
        // Lets the destroyed button go before the next case changes the wallet it was following.
        Tick();
    }
}

TEST_F(RewardButtonsTest, CashDroppingBelowTheCostDisablesTheButtonAndTellsOnce) {
    wallet.AddCash(500, "", "");
    Button_Money& b = MoneyButton();
    std::vector<bool> changes;
    b.onCashEnoughChanged.Add(this, [&](bool enough) { changes.push_back(enough); });
    b.SetCost(400);
    // Drops anything reported while the cost was being set, so the list holds just the changes
    // caused by the wallet.
    changes.clear();
    // 500 - 200 is 300, below the cost of 400, and flips the state. The next spend leaves 250,
    // still short, so nothing more is reported. The later 1000 makes 1250 and flips it back.
    wallet.CostCash(200, "", "", false);
    wallet.CostCash(50, "", "", false);
    EXPECT_FALSE(b.button->interactable);
    EXPECT_EQ(b.txt_Cost->color, b.textColors[1]);
    EXPECT_EQ(changes, std::vector<bool>{false});
    wallet.AddCash(1000, "", "");
    EXPECT_TRUE(b.button->interactable);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST_F(RewardButtonsTest, WithATicketTheVideoButtonSpendsItGrantsAndThenCounts) {
    // The ads are not started in this test, so the grant can come from the ticket alone.
    wallet.AddTickets(1, "", "");
    Button_RV& b = VideoButton();
    b.GetRewardEvent.Add(this, [this] { journal.push_back("grant"); });
    EXPECT_TRUE(b.ticketRoot->ActiveSelf());
    EXPECT_FALSE(b.rvRoot->ActiveSelf());
    b.button->Click();
    EXPECT_EQ(wallet.TicketCount(), 0);
    // The reward is handed out first and the event follows, so its listeners see the grant already
    // made.
    EXPECT_EQ(journal, (std::vector<std::string>{"grant", "OnWatchRVSuccess"}));
    EXPECT_TRUE(b.rvRoot->ActiveSelf()) << "the ticket change switched the icon";
    EXPECT_FALSE(b.ticketRoot->ActiveSelf());
}

// The grant of a video belongs to the click that asked for it: an owner that closed while the video
// played is still paid, once, and a second click while the video is under way asks for nothing.
TEST_F(RewardButtonsTest, AVideoGrantIsTakenWithItsRequestAndPaidOnce) {
    StartAds();
    Button_RV& b = VideoButton();
    b.GetRewardEvent.Add(this, [this] { journal.push_back("grant"); });
    b.button->Click();
    ASSERT_TRUE(b.IsRequesting());
    EXPECT_FALSE(b.button->interactable);
    // The grant must have been taken from the event at the click, or this removal would lose it.
    b.GetRewardEvent.Remove(this);  // the owner goes inactive while the video plays
    b.button->interactable = true;
    b.button->Click();              // a click that slips through asks for nothing more
    ASSERT_TRUE(TickUntil([&] { return !b.IsRequesting(); }));
    // Runs on after the request has ended, so that a late second grant would still show up in the
    // journal.
    Tick(5);
    EXPECT_EQ(journal, (std::vector<std::string>{"grant", "OnWatchRVSuccess"}));
    EXPECT_TRUE(b.button->interactable);
    EXPECT_EQ(AdsManager::TotalRVCount(), 1);
}

TEST_F(RewardButtonsTest, AVideoWithoutItsRewardGrantsNothingAndFreesTheButton) {
    StartAds();
    // The video still loads and plays; it is just reported as ended without a reward.
    Mediation().SetGrantsReward(false);
    Button_RV& b = VideoButton();
    b.GetRewardEvent.Add(this, [this] { journal.push_back("grant"); });
    b.button->Click();
    ASSERT_TRUE(TickUntil([&] { return !b.IsRequesting(); }));
    // Neither the grant nor the video event may appear, since the event stands for a rewarded
    // viewing.
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(b.IsRequesting());
    EXPECT_TRUE(b.button->interactable);
}
