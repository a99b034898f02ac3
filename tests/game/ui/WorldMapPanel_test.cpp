/*
 * Exercises the world map: its restaurant labels, the travel panel they open, the offline reward
 * and the badges that lead to the map. Time comes from a clock the test moves, so an offline
 * reward is exact: 10000 x 0.2 for each hour away. Labels are refreshed when the map is opened,
 * while an unlock or a claim also reaches them directly. Badge counts climb by one level for each
 * update, so the HUD shows a change a frame after the label does.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/device/ManualLocalClock.h"
#include "engine/ui/EventSystem.h"
#include "game/config/Config.h"
#include "game/config/MoneyConfig.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/EventCenter.h"
#include "game/framework/GameClocks.h"
#include "game/framework/Managers.h"
#include "game/framework/PlayerPrefs.h"
#include "game/framework/UIManager.h"
#include "game/framework/VantoUtility.h"
#include "game/progression/RestaurantManager.h"
#include "game/progression/WorldUpgrades.h"
#include "game/ui/ReddotMananger.h"
#include "game/ui/ReddotUI.h"
#include "game/ui/WorldMapPanel.h"
#include "tests/game/ui/DialogRootFixture.h"

using RestaurantSystem::Restaurant;
using RestaurantSystem::RestaurantManager;
using WordMapSystem::RestaurantLabel;
using WordMapSystem::WorldMapPanel;

namespace {

// The shipped world map under the dialog root, with the restaurant manager of the first scene, on a
// trusted clock the test moves; the first restaurant is the current one.
class WorldMapTest : public DialogRootTest {
protected:
    // The clock is put in place before the manager and the dialogs are created, so that they start
    // on the test's time and not on the real one.
    WorldMapTest() {
        clock = std::make_shared<engine::ManualLocalClock>();
        GameClocks::Current().trusted = clock;
        manager = &engine::SceneObject::Create("RestaurantManager").AddComponent<RestaurantManager>();
        OpenDialogRoot();
        // This amount is the base of the offline reward, and the round number keeps the expected
        // sums easy to check.
        Config::MoneyConfig().cashBoxConfigList.at(0).money = 10000;
    }
    WorldMapPanel& OpenMap() {
        auto* map = Managers::UI().OpenUI<WorldMapPanel>();
        EXPECT_NE(map, nullptr);
        return *map;
    }
    // Searches by restaurant and throws when there is no label, as the result is a reference.
    static RestaurantLabel& LabelOf(WorldMapPanel& map, Restaurant r) {
        for (auto& label : map.restaurantLabels)
            if (label->restaurant == r) return *label;
        throw std::runtime_error("no label");
    }
    static bool Press(const std::string& name) { return engine::EventSystem::Current().ClickButtonNamed(name) != nullptr; }
    void UnlockSecond() { manager->UnlockRestaurant(RestaurantManager::GetRestaurantData(Restaurant::Restaurant2)); }
    // The badge manager is updated by hand, once before each frame, so a test can count exactly
    // how far a badge has climbed.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            ReddotMananger::Instance().Update();
            app.Tick(0.02f);
        }
    }

    std::shared_ptr<engine::ManualLocalClock> clock;
    RestaurantManager* manager = nullptr;
};

}  // namespace

TEST_F(WorldMapTest, LabelsShowLockedHereAndTheOfflineRewardOfAnotherRestaurant) {
    WorldMapPanel& map = OpenMap();
    RestaurantLabel& first = LabelOf(map, Restaurant::Restaurant1);
    RestaurantLabel& second = LabelOf(map, Restaurant::Restaurant2);
    EXPECT_TRUE(first.youAreHereLabel_Obj->ActiveSelf());
    EXPECT_FALSE(first.offlineReward_Obj->ActiveSelf()) << "the current restaurant shows no reward";
    EXPECT_TRUE(second.lock_Obj->ActiveSelf());
    EXPECT_FALSE(second.restaurant_btn->Owner().ActiveSelf()) << "a locked restaurant cannot be tapped";

    UnlockSecond();
    // The unlock starts the restaurant's offline time, so moving the clock afterwards gives three
    // full hours.
    clock->Advance(std::chrono::hours(3));
    // The map is closed and opened again to refresh its labels. The references taken earlier are
    // used after this, so the test relies on the same map object coming back.
    Managers::UI().CloseUI<WorldMapPanel>();
    OpenMap();
    EXPECT_FALSE(second.lock_Obj->ActiveSelf());
    EXPECT_TRUE(second.offlineReward_Obj->ActiveSelf());
    // 10,000 x 0.2 x 3 h.
    EXPECT_EQ(second.offlineReward_txt->text, VantoUtility::ToCashFormatString(6000));
}

TEST_F(WorldMapTest, TheCurrentRestaurantsTravelPanelOnlyClosesTheMap) {
    WorldMapPanel& map = OpenMap();
    ASSERT_TRUE(Press("btn_Restaurant1"));
    ASSERT_TRUE(map.gotoRestaurantPanel->Owner().ActiveSelf()) << "the label opens the travel panel";
    EXPECT_EQ(map.gotoRestaurantPanel->restaurantTitle_txt->text, "Garden Grill");
    // The button that would travel elsewhere closes both the travel panel and the map here, and
    // the travel count stays at 0.
    ASSERT_TRUE(Press("btn_GoToRestaurant"));
    EXPECT_FALSE(map.IsShow());
    EXPECT_FALSE(map.gotoRestaurantPanel->Owner().ActiveSelf());
    EXPECT_EQ(WorldUpgrades::TravelCount(), 0) << "no travel to where the player already is";
}

TEST_F(WorldMapTest, ATicketClaimPaysTheRewardAndRestartsTheRestaurantsOfflineTime) {
    UnlockSecond();
    clock->Advance(std::chrono::hours(2));
    WorldMapPanel& map = OpenMap();
    ASSERT_TRUE(Press("btn_Restaurant2"));
    auto& travel = *map.gotoRestaurantPanel;
    // Two hours at 10000 x 0.2 make 4000.
    EXPECT_DOUBLE_EQ(travel.currentRefreshOfflineMoney, 4000);
    EXPECT_TRUE(travel.rvRootObj->ActiveSelf()) << "no ticket: the video icon";
    Data::Currency().AddTickets(1, "", "");
    // The ticket was added while the panel was already open, so the panel is refreshed by hand to
    // swap the video icon for the ticket.
    travel.RefreshUI(Restaurant::Restaurant2);
    EXPECT_TRUE(travel.ticketRootObj->ActiveSelf());

    ASSERT_TRUE(Press("btn_ClaimOffline"));
    // The claim pays the reward once, not doubled, and uses up the ticket.
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), 4000);
    EXPECT_EQ(Data::Currency().TicketCount(), 0);
    CurrencyDataModel wallet;
    wallet.Load();
    EXPECT_DOUBLE_EQ(wallet.Cash(), 4000) << "the claim is saved at once";
    // The claim moves the start of the offline time to now. The clock has not moved since, so zero
    // hours give a reward of 0.
    EXPECT_DOUBLE_EQ(travel.currentRefreshOfflineMoney, 0) << "the panel shows the restarted reward";
    EXPECT_EQ(LabelOf(map, Restaurant::Restaurant2).offlineReward_txt->text, VantoUtility::ToCashFormatString(0))
        << "the labels heard the claim";
    app.Tick(0.02f);
    // Whether the press finds a button is left open, as only the unchanged cash matters.
    Press("btn_ClaimOffline");
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), 4000) << "nothing left to claim";
}

TEST_F(WorldMapTest, AnUnlockAfterTheMapWasOpenedLightsItsLabelAndAFrameLaterTheHudButton) {
    int hud = 0;
    // The address of the local counter is the listener's key, used again to remove it at the end
    // of the test.
    ReddotMananger::Instance().AddListener("WorldMap", &hud, [&hud](int v) { hud = v; });
    UnlockSecond();
    Frames(3);
    EXPECT_EQ(hud, 0) << "before the map was ever opened its labels do not exist";

    // Storage is set to an empty list and loaded again, so the second restaurant is locked once
    // more and can be unlocked a second time.
    PlayerPrefs::SetString("defaultRestaurant_Data", "[]");
    RestaurantManager::RestaurantData().Load();
    OpenMap();
    // Closing keeps the map loaded, so its labels now exist and can hear the unlock while it is
    // hidden.
    Managers::UI().CloseUI<WorldMapPanel>();
    UnlockSecond();
    WorldMapPanel& map = *dynamic_cast<WorldMapPanel*>(Managers::UI().TryGetLoaded("WorldMapPanel"));
    // The label lights up during the unlock itself, before any frame has run, while the HUD count
    // still stands at 0.
    EXPECT_TRUE(LabelOf(map, Restaurant::Restaurant2).reddotUI->reddotUI->ActiveSelf());
    EXPECT_EQ(hud, 0) << "the sum climbs one level a frame";
    Frames(1);
    EXPECT_EQ(hud, 1);
    OpenMap();
    // Opening the map clears the label's badge, but the HUD count needs one more update to come
    // down to 0.
    Frames(1);
    EXPECT_EQ(hud, 0) << "entering the map clears the badges";
    EXPECT_FALSE(LabelOf(map, Restaurant::Restaurant2).reddotUI->reddotUI->ActiveSelf());
    // The badge manager is shared through Instance(), so the listener must be gone before the
    // local counter it writes to.
    ReddotMananger::Instance().RemoveListener("WorldMap", &hud);
}
