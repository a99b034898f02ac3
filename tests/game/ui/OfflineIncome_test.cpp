/*
 * Tests the income paid for time spent away, from the stored leaving moment to the money in the
 * wallet. A test stores a stamp some span before a hand-set clock, or pauses and resumes the
 * application around a clock advance; the manager then measures the gap, computes a total and
 * opens the panel if the feature is unlocked and the gap is long enough. The panel pays through a
 * delayed plain claim or a doubled one bought with a ticket or a video. Config, preferences and
 * the event centre are shared state, so tests set the values they depend on before calling Init.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Resources.h"
#include "engine/device/ManualLocalClock.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/task/Routines.h"
#include "game/config/Config.h"
#include "game/config/GamePlayConfig.h"
#include "game/config/MoneyConfig.h"
#include "game/config/SundryConfig.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/EventCenter.h"
#include "game/framework/GameClocks.h"
#include "game/framework/GameTypes.h"
#include "game/framework/Managers.h"
#include "game/framework/PlayerPrefs.h"
#include "game/framework/TimeCheckDate.h"
#include "game/framework/UIManager.h"
#include "game/liveops/OfflineIncomeManager.h"
#include "game/progression/StarSystem.h"
#include "game/ui/CollectPop.h"
#include "game/ui/OfflineIncomePanel.h"
#include "tests/game/ui/DialogRootFixture.h"
#include "tests/support/LocalTime.h"

using namespace std::chrono_literals;

namespace {

// The shipped dialog root and the offline-income manager, on level 1, with a device clock the test
// sets; the level's cash box earns 1,000 an hour unless a test says otherwise.
class OfflineIncomeTest : public DialogRootTest {
protected:
    OfflineIncomeTest() {
        // The clock gets its time and is installed before the dialog root and the manager are
        // created, so whatever they read at start-up comes from this clock and not from the
        // device.
        clock->SetLocal(testsupport::At(2026, 12, 29, 10, 0, 0));
        GameClocks::Current().local = clock;
        OpenDialogRoot();
        manager = &engine::SceneObject::Create("OfflineIncomeManager").AddComponent<OfflineIncomeManager>();
        Config::MoneyConfig().cashBoxConfigList = {{1, 1000}};
        Config::SundryConfig().offlineRewardMoneyCashRate = 1;
        app.Tick(0.02f);
    }
    // A negative span gives a moment ahead of the clock, which is how the tests imitate a device
    // clock that was set back.
    engine::LocalDateTime Ago(std::chrono::seconds span) const { return clock->ToLocal(clock->Now() - span); }
    // The leaving moment as the manager stores it.
    void StoreLeftAgo(std::chrono::seconds span) {
        PlayerPrefs::SetString(OfflineIncomeManager::OFFLINE_INCOME_KEY, TimeCheckDate::ToText(Ago(span)));
    }
    // Looks among the loaded panels, which is a different question from being open; PanelShown
    // answers that one.
    OfflineIncomePanel* OpenPanel() { return dynamic_cast<OfflineIncomePanel*>(Managers::UI().TryGetLoaded("OfflineIncomePanel")); }
    bool PanelShown() { return Managers::UI().IsListedOpen("OfflineIncomePanel"); }

    std::shared_ptr<engine::ManualLocalClock> clock = std::make_shared<engine::ManualLocalClock>();
    OfflineIncomeManager* manager = nullptr;
};

}  // namespace

TEST_F(OfflineIncomeTest, TheTotalIsTheCappedHoursAtTheStarRowsRateInHundredsAndNeverBelow100) {
    struct Case {
        std::vector<double> rows;
        int stars;
        float cashRate;
        std::chrono::seconds away;
        double total;
    };
    // With one hour worth the row's money, 90 min at 1000 gives 1500, and 5 h is capped at 2 h for
    // 2000. A row of 40 earns 40 in an hour and is lifted to 100. Seven stars with three rows use
    // the last row, 1000. 1234 * 0.5 * 2 h is 1234, which becomes 1200 in hundreds. The 1e15 row
    // shows that a total far beyond the 32-bit integer range comes through intact.
    const std::vector<Case> cases{
        {{1000}, 0, 1, 30min, 500},      {{1000}, 0, 1, 90min, 1500},     {{1000}, 0, 1, 5h, 2000},
        {{40}, 0, 1, 60min, 100},        {{10, 20, 1000}, 7, 1, 1h, 1000},  {{1000}, 0, 1, -30min, 100},
        {{1234}, 0, 0.5f, 2h, 1200},     {{1e15}, 0, 1, 2h, 2e15},         {{1000}, 0, 1, 59s, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away.count());
        Config::MoneyConfig().cashBoxConfigList.clear();
        for (double money : c.rows) Config::MoneyConfig().cashBoxConfigList.push_back({1, money});
        StarSystem::SetStarCount(c.stars);
        Config::SundryConfig().offlineRewardMoneyCashRate = c.cashRate;
        // Set directly on the manager, so the sum is tested apart from the stored text and the
        // unlock state.
        manager->lastOfflineTime = Ago(c.away);
        EXPECT_DOUBLE_EQ(manager->GetTotalIncome(), c.total);
    }
    manager->maxHour = 0;
    EXPECT_DOUBLE_EQ(manager->GetTotalIncome(), 100) << "no earning hours: the floor, not a division by zero";
    Config::MoneyConfig().cashBoxConfigList.clear();
    // The cap goes back to two hours so that the empty list alone accounts for the floor in the
    // next check.
    manager->maxHour = 2;
    EXPECT_DOUBLE_EQ(manager->GetTotalIncome(), 100) << "an empty cash-box list earns nothing (logged)";
}

TEST_F(OfflineIncomeTest, ComingBackOpensTheDialogOnlyWhenAwayLongerThanAMinuteAndUnlocked) {
    struct Case {
        std::chrono::seconds away;
        bool opens;
    };
    OfflineIncomeManager::SetIsUnlock(true);
    // The one-minute limit lies between the 50 s and 2 min cases. The 61 min case guards against
    // reading just the minutes part of the gap, which would be 1.
    for (Case c : {Case{2h, true}, Case{61min, true}, Case{2min, true}, Case{50s, false}, Case{-1h, false}}) {
        SCOPED_TRACE(c.away.count());
        StoreLeftAgo(c.away);
        manager->Init();
        EXPECT_EQ(PanelShown(), c.opens);
        if (c.away < 0s) {
            EXPECT_EQ(manager->TpSeconds(), 0) << "a stamp ahead of the clock counts as no time away";
        }
        // Closed after each pass, so that the next PanelShown reflects its own Init and not a
        // panel left open by the case before.
        Managers::UI().CloseUI("OfflineIncomePanel");
    }

    OfflineIncomeManager::SetIsUnlock(false);
    PlayerPrefs::DeleteKey(OfflineIncomeManager::OFFLINE_INCOME_KEY);
    manager->Init();
    // A full leave and return: pausing is the moment that stamps the time once the feature is
    // unlocked, so the key staying absent shows the lock is checked there too.
    app.Pause(true);
    app.Pause(false);
    EXPECT_FALSE(PlayerPrefs::HasKey(OfflineIncomeManager::OFFLINE_INCOME_KEY)) << "locked: nothing is stamped";
    OfflineIncomeManager::SetIsUnlock(true);
    PlayerPrefs::SetString(OfflineIncomeManager::OFFLINE_INCOME_KEY, "not a date");
    manager->Init();
    EXPECT_FALSE(PanelShown()) << "a damaged stamp counts as no time away";
    // Init replaces the unreadable text with the current time, so the next absence is measured
    // from a valid stamp.
    EXPECT_EQ(PlayerPrefs::GetString(OfflineIncomeManager::OFFLINE_INCOME_KEY), TimeCheckDate::ToText(clock->LocalNow()));
}

TEST_F(OfflineIncomeTest, ABuildCompletionUnlocksByTheRuleThenPauseAndResumeMeasureTheTimeAway) {
    // A reference into the shared config, so the two assignments below change the rule the manager
    // itself reads.
    auto& rule = Config::GamePlayConfig().GlobalGameConfig().offlineRewardUnlockCondition;
    rule.systemUnlockType = SystemUnlockType::NeedBuildId;
    rule.buildId = 1154;
    int raised = 0;
    int key = 0;
    // The address of key serves as the listener's identity; its value is not used. The lambda
    // refers to a local counter, so the listener is removed before the test ends.
    EventCenter::AddListener("OnOfflineRewardSystemUnlock", &key, [&] { ++raised; });

    // The three build events each change one condition: the right build with the switch off, the
    // wrong build with it on, then both right. The unlock and its event must come from the last
    // one alone.
    Config::SundryConfig().needOfflineReward = false;
    EventCenter::Invoke("OnBuildComplete", 1154);
    EXPECT_FALSE(OfflineIncomeManager::IsUnlock()) << "the feature switch is off";
    Config::SundryConfig().needOfflineReward = true;
    EventCenter::Invoke("OnBuildComplete", 1161);
    EXPECT_FALSE(OfflineIncomeManager::IsUnlock()) << "another build";
    EventCenter::Invoke("OnBuildComplete", 1154);
    EXPECT_TRUE(OfflineIncomeManager::IsUnlock());
    EXPECT_EQ(PlayerPrefs::GetInt(OfflineIncomeManager::UNLOCK_KEY), 1);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(PlayerPrefs::HasKey(OfflineIncomeManager::OFFLINE_INCOME_KEY)) << "no income before the unlock";

    app.Pause(true);
    EXPECT_EQ(PlayerPrefs::GetString(OfflineIncomeManager::OFFLINE_INCOME_KEY), TimeCheckDate::ToText(clock->LocalNow()));
    // The clock moves by hand between pause and resume. 150 min is 2.5 h, past the two-hour cap,
    // so the income is 2 * 1000 and the minutes read 120 instead of 150.
    clock->Advance(150min);
    app.Pause(false);
    ASSERT_TRUE(PanelShown());
    OfflineIncomePanel* panel = OpenPanel();
    EXPECT_EQ(panel->txt_earningMoneyValue->text, "+ 2000") << "earnings stop at two hours";
    EXPECT_EQ(panel->txt_OfflineMinHour->text, "120 min") << "minutes past the cap show the cap";
    EXPECT_EQ(panel->txt_OfflineMaxHour->text, "120 min");
    // 1000 an hour is 16.67 a minute, and the label drops the fraction.
    EXPECT_EQ(panel->txt_OfflineEarnRate->text, "+ 16 /min");
    EventCenter::RemoveListener("OnOfflineRewardSystemUnlock", &key);
}

TEST(OfflineIncomePanelMinutes, AreWholeMinutesFromZeroToTheCap) {
    struct Case {
        int64_t seconds;
        int maxHour;
        int64_t minutes;
    };
    // 5399 s is one second short of 90 minutes and gives 89, so seconds are cut and not rounded.
    // 99999 s would be 1666 minutes and is held to 2 * 60. A negative span gives 0, and so does a
    // cap of zero hours.
    for (Case c : {Case{5399, 2, 89}, Case{7200, 2, 120}, Case{99999, 2, 120}, Case{-600, 2, 0}, Case{600, 0, 0}})
        EXPECT_EQ(OfflineIncomePanel::ShownMinutes(c.seconds, c.maxHour), c.minutes) << c.seconds << " s";
}

TEST_F(OfflineIncomeTest, ThePlainClaimShowsAfterTheDelayAndPaysOnceSavingTheWallet) {
    OfflineIncomeManager::SetIsUnlock(true);
    // 1.5 h at the fixture's 1000 an hour makes the 1500 expected on the label and in the wallet.
    StoreLeftAgo(90min);
    manager->Init();
    OfflineIncomePanel* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->IsShow());
    EXPECT_EQ(panel->txt_earningMoneyValue->text, "+ 1500");
    EXPECT_EQ(panel->txt_OfflineMinHour->text, "90 min");
    EXPECT_FALSE(panel->btn_Get_Money->Owner().ActiveSelf()) << "the free claim waits";
    EXPECT_TRUE(panel->btn_Get_RV->Owner().ActiveInHierarchy()) << "the doubled claim is there at once";
    // Read from the config so that the timing below follows the configured delay.
    const float delay = Config::SundryConfig().AllNormalBtnDelayTime();
    // Stops 0.1 s short of half a second plus the delay, where the button must still be hidden.
    // The next 0.7 s carries it past that point and leaves time for the button to reach full
    // scale.
    Run(0.5f + delay - 0.1f);
    EXPECT_FALSE(panel->btn_Get_Money->Owner().ActiveSelf());
    Run(0.7f);
    ASSERT_TRUE(panel->btn_Get_Money->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(panel->btn_Get_Money->GetTransform().LocalScale().x, 1.0f);

    ASSERT_TRUE(panel->btn_Get_Money->Click());
    // A repeated click and a late video success are the two other ways to be paid for this
    // showing; both arrive after the first claim and must add nothing to the 1500.
    panel->btn_Get_Money->Click();
    EventCenter::Invoke<std::string>("OnWatchOfflineRVSuccess", panel->OfflineIncomeRVKey);
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), 1500) << "one claim per showing";
    // A separate model that loads from the preferences, so it sees what was saved and not what the
    // live wallet holds in memory.
    CurrencyDataModel stored;
    stored.Load();
    EXPECT_DOUBLE_EQ(stored.Cash(), 1500) << "the claim saved the wallet";
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(PlayerPrefs::HasKey(OfflineIncomeManager::OFFLINE_INCOME_KEY)) << "claiming leaves the stamp for the next pause";
}

TEST_F(OfflineIncomeTest, WithATicketTheDoubledClaimSpendsOneAndPaysTwiceOnce) {
    OfflineIncomeManager::SetIsUnlock(true);
    Config::MoneyConfig().cashBoxConfigList = {{1, 600}};
    StoreLeftAgo(2h);  // a total of 1,200
    // Two tickets, so that spending one can be told from spending all of them.
    Data::Currency().AddTickets(2, "", "");
    manager->Init();
    OfflineIncomePanel* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->ticketRoot->ActiveSelf());
    EXPECT_FALSE(panel->rvRoot->ActiveSelf());
    // The event is shared by video requests and carries the key of the one that finished; the
    // panel has to match it against its own key before paying.
    EventCenter::Invoke<std::string>("OnWatchOfflineRVSuccess", std::string("SomeOtherVideo"));
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), 0) << "another dialog's video pays nothing here";

    ASSERT_TRUE(panel->btn_Get_RV->Click());
    EXPECT_EQ(Data::Currency().TicketCount(), 1) << "exactly one ticket";
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), 2400);
    EXPECT_FALSE(PanelShown());
    bool popped = false;
    // Other pops may exist, so one with the right text is enough. The text check comes second
    // because a pop may have no label set.
    for (CollectPop* pop : engine::SceneObject::FindObjectsOfType<CollectPop>())
        popped |= pop->txt_Count && pop->txt_Count->text == "+2400";
    EXPECT_TRUE(popped) << "the gain pops at the player";
    // The panel has closed but is still reached through the same pointer, so this relies on
    // closing to keep the object loaded. The doubled claim must stay spent for the video route as
    // well: 2400 and one ticket remain.
    panel->btn_Get_RV->Click();
    EventCenter::Invoke<std::string>("OnWatchOfflineRVSuccess", panel->OfflineIncomeRVKey);
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), 2400) << "no second grant";
    EXPECT_EQ(Data::Currency().TicketCount(), 1);
}
