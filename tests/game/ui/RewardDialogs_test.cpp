/*
 * Opens the game's reward dialogs through the UI manager, fills them with known data, claims from
 * them and checks the texts shown, the money or claims that result and whether the dialog closed.
 * Cash and tickets live in the shared Data::Currency(), and a second CurrencyDataModel loaded from
 * storage tells a saved wallet from one changed only in memory. A ticket stands in for a watched
 * video, so video claims can be made with a plain click. Dialogs that animate need frames run
 * between opening, clicking and checking. The quest cell and its dialog work against doubles that
 * record what they were asked to pay.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Resources.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/task/Routines.h"
#include "engine/ui/EventSystem.h"
#include "game/config/Config.h"
#include "game/config/ExperienceConfig.h"
#include "game/config/MoneyConfig.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/EventCenter.h"
#include "game/framework/GameTypes.h"
#include "game/framework/Managers.h"
#include "game/framework/PlayerPrefs.h"
#include "game/framework/UIManager.h"
#include "game/progression/StarSystem.h"
#include "game/framework/QuestDataModel.h"
#include "game/liveops/QuestManager.h"
#include "game/liveops/QuestPopPanelList.h"
#include "game/liveops/RVItemBase.h"
#include "game/simulation/TakeOutCustomer.h"
#include "game/ui/MainPanel.h"
#include "game/ui/MainQuestCell.h"
#include "game/ui/NewLevelPanel.h"
#include "game/ui/PurchaseSuccessPop.h"
#include "game/ui/QuestCompletePanel.h"
#include "game/ui/RVItemPanel.h"
#include "game/ui/TakeOutPanel.h"
#include "tests/game/ui/DialogRootFixture.h"

// The star count itself is compared with the number of rows before any rounding. With 100 rows, 37
// stars give row 30 and 99 give row 90, while 100 and 150 are past the end and give row 99.
TEST(TakeOutPanelTest, TheRewardRowIsTheStarCountRoundedDownToTensOrTheLastRow) {
    struct Case {
        int stars;
        size_t rows;
        size_t row;
    };
    // The short tables show the order of the two steps: 5 stars on 3 rows give the last row, 2,
    // although 5 rounds down to 0, while 2 stars on 3 rows still round to 0. A negative count is
    // treated as out of range too, so -4 on 5 rows gives row 4.
    for (Case c : {Case{0, 100, 0}, Case{9, 100, 0}, Case{37, 100, 30}, Case{99, 100, 90}, Case{100, 100, 99},
                   Case{150, 100, 99}, Case{2, 3, 0}, Case{5, 3, 2}, Case{0, 1, 0}, Case{-4, 5, 4}})
        EXPECT_EQ(TakeOutPanel::RewardRowIndex(c.stars, c.rows), c.row) << c.stars << " stars, " << c.rows << " rows";
}

namespace {

// The shipped dialogs under the dialog root.
class RewardDialogTest : public DialogRootTest {
protected:
    // Opening the root in the constructor lets each test body use Managers::UI() from its first
    // line.
    RewardDialogTest() { OpenDialogRoot(); }
};

}  // namespace

TEST_F(RewardDialogTest, TheNewLevelDialogShowsItsLevelAndPaysOnceAtOnce) {
    // The level passed to SetData is the index of its row in experienceData, so the row changed
    // here has to be the one for level 2.
    auto& row = Config::EXP().experienceData.at(2);
    row.moneyReward = 12345;
    // One unlocked item against three reward slots leaves slots over, which is how the hiding of
    // unused slots gets tested.
    row.unlockedBonusItems = {{"Icon_Gem", "gems"}};
    auto* panel = Managers::UI().OpenUI<NewLevelPanel>();
    ASSERT_NE(panel, nullptr);
    int closed = 0;
    panel->SetData(2, [&] { ++closed; });
    EXPECT_EQ(panel->txt_newLevel->text, "2");
    EXPECT_EQ(panel->txt_money->text, "12.3K");
    ASSERT_EQ(panel->rewardItems.size(), 3u);
    EXPECT_TRUE(panel->rewardItems[0]->Owner().ActiveSelf());
    EXPECT_EQ(panel->rewardItems[0]->img_icon->sprite, "Icons/Icon_Gem");
    EXPECT_FALSE(panel->rewardItems[1]->Owner().ActiveSelf()) << "slots past the unlocked items are hidden";
    // No frame has run since SetData, so this sees the very start of the animation. The full size
    // is reached within the 0.6 seconds that follow.
    EXPECT_FLOAT_EQ(panel->panelRect->GetTransform().LocalScale().x, 0.0f) << "the panel pops in from nothing";
    Run(0.6f);
    EXPECT_FLOAT_EQ(panel->panelRect->GetTransform().LocalScale().x, 1.0f);

    // Both clicks land without a frame between them, so the first claim itself has to shut out the
    // second. Otherwise the wallet would hold 24690.
    panel->btn_Get->Click();
    panel->btn_Get->Click();
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), 12345) << "a second click pays nothing";
    // A new model knows only what it loads, so finding the 12345 here proves that the claim wrote
    // the wallet to storage and did not just change the shared one.
    CurrencyDataModel stored;
    stored.Load();
    EXPECT_DOUBLE_EQ(stored.Cash(), 12345) << "the claim saved the wallet";
    // No time has passed since the click: unlike the popups that fade or scale away, this dialog
    // hides and calls its callback within the click.
    EXPECT_FALSE(panel->IsShow());
    EXPECT_EQ(closed, 1);
}

// The row's 300 is paid twice, giving 600, and the single ticket is used up in place of the video.
TEST_F(RewardDialogTest, WithATicketTheNewLevelDialogsVideoClaimPaysTwice) {
    Config::EXP().experienceData.at(1).moneyReward = 300;
    Data::Currency().AddTickets(1, "", "");
    auto* panel = Managers::UI().OpenUI<NewLevelPanel>();
    // The close callback is optional: the claim below must close the dialog with none given.
    panel->SetData(1, nullptr);
    ASSERT_TRUE(panel->btn_Rv);
    panel->btn_Rv->button->Click();
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), 600);
    EXPECT_EQ(Data::Currency().TicketCount(), 0);
    EXPECT_FALSE(panel->IsShow());
}

TEST_F(RewardDialogTest, TheRewardPopupShowsAndFadesOnlyTheFilledRows) {
    auto* pop = Managers::UI().OpenUI<PurchaseSuccessPop>();
    ASSERT_NE(pop, nullptr);
    ASSERT_EQ(pop->rewardItems.size(), 5u);
    // Two infos fill the first two of five rows and the rest are switched off. The second info has
    // both of its flags off, which keeps its count text and its new mark hidden. Play has to
    // follow Initialize, which returns the object it is called on.
    pop->Initialize(std::vector<RewardUIItemInfo>{{"Icons/Icon_Gem", true, "5", true}, {"Icons/Icon_Money", false, "", false}}).Play();
    EXPECT_EQ(pop->FadedRows(), 2);
    EXPECT_TRUE(pop->rewardItems[0]->Owner().ActiveSelf());
    EXPECT_TRUE(pop->rewardItems[1]->Owner().ActiveSelf());
    EXPECT_FALSE(pop->rewardItems[2]->Owner().ActiveSelf());
    EXPECT_EQ(pop->rewardItems[0]->txt_count->text, "5");
    EXPECT_FALSE(pop->rewardItems[1]->txt_count->Owner().ActiveSelf()) << "no count text when not asked for";
    EXPECT_FALSE(pop->rewardItems[1]->newObj->ActiveSelf());
    // The rows get time to fade in before the click, and the popup gets another second to go away
    // before it is checked.
    Run(1.5f);
    pop->btn_ok->Click();
    Run(1.0f);
    EXPECT_FALSE(pop->IsShow());
}

TEST_F(RewardDialogTest, TheTakeOutDialogPaysOnlyForACompleteOrder) {
    auto& rows = Config::MoneyConfig().cashBoxConfigList;
    // The two rows pay different amounts, so the text shows which row was chosen: 400 is row 0.
    rows = {{0, 400}, {1, 500}};
    engine::SceneObject& object = engine::SceneObject::Create("Customer");
    // The customer is put at its parking place before the component is added, so the component's
    // first frame already finds it there.
    object.GetTransform().SetPosition(TakeOutCustomer::ParkPosition);
    TakeOutCustomer& customer = object.AddComponent<TakeOutCustomer>();
    customer.needType = ItemType::Fires;
    customer.needCount = 12;
    app.Tick(0.02f);
    auto* panel = Managers::UI().OpenUI<TakeOutPanel>();
    ASSERT_NE(panel, nullptr);
    // The panel is given a frame of its own before its texts and icon are read.
    app.Tick(0.02f);
    EXPECT_EQ(panel->foodCount_txt->text, "0/12");
    EXPECT_EQ(panel->moneyCount_txt->text, "400");
    EXPECT_EQ(panel->foodIcon_img->sprite, "Icons/Icon_item_Fires");
    EXPECT_FALSE(panel->btnGroup->ActiveSelf()) << "the claims wait for the order";
    // The claim is called directly because its buttons are hidden. That shows the method checks
    // the order by itself: with 0 of 12 delivered it must neither pay the 400 nor count an order
    // as completed.
    panel->ClickGeneralGet();
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), 0);
    EXPECT_EQ(customer.ordersCompleted, 0);
    panel->btn_close->Click();
    EXPECT_FALSE(panel->IsShow());
}

// The HUD's take-away button while the customer is still on its way: the video offer that calls it
// now, with the video button alone; its reward ends the wait and counts the video once.
TEST_F(RewardDialogTest, TheTakeAwayButtonOffersToCallTheCustomerNowForAVideo) {
    engine::SceneObject& object = engine::SceneObject::Create("Customer");
    TakeOutCustomer& customer = object.AddComponent<TakeOutCustomer>();
    // A wait above zero marks the customer as still on its way. The value is also the yardstick
    // for the rewards further down: 40 means nobody was called, 0 means the customer comes.
    customer.waitForEnterTimer = 40;
    app.Tick(0.02f);
    std::vector<RVItemBase::RVItemType> counted;
    // The listener is registered under a key made from the fixture, and the same event name and
    // key are needed to remove it at the end. Its lambda writes into the local vector above.
    EventCenter::AddListener<RVItemBase::RVItemType>(
        "Task_OnPlayerGetRvProps", EventListenerId::Key(this),
        std::function<void(RVItemBase::RVItemType)>([&](RVItemBase::RVItemType kind) { counted.push_back(kind); }));

    // The event is raised by hand in place of the customer, and the HUD answers it by showing the
    // button that is clicked next.
    EventCenter::Invoke("OnTakeOutCustomerEnable", false);
    ASSERT_NE(engine::EventSystem::Current().ClickButtonNamed("takeOutCustomer_btn"), nullptr) << "the HUD shows its button";
    // The dialog is looked up by name and not by type, because its class is the general
    // RVItemPanel while its name belongs to this one offer.
    auto* panel = dynamic_cast<RVItemPanel*>(Managers::UI().TryGetLoaded("TakeOutCustomerRVPanel"));
    ASSERT_NE(panel, nullptr) << "the offer dialog opened under its own name";
    EXPECT_TRUE(Managers::UI().IsListedOpen("TakeOutCustomerRVPanel"));
    RVItemBase* offer = panel->GetPopRvItem(RVItemBase::RVItemType::TakeOutCustomer);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->RVSource, "TakeOutCustomer");
    EXPECT_EQ(panel->txt_Effect->text, "Bring Delivery Now!");
    EXPECT_EQ(panel->rv_txt->text, "Skip Wait");
    EXPECT_TRUE(panel->btn_rv->Owner().ActiveSelf()) << "video alone";
    EXPECT_FALSE(panel->gemGet_Btn->Owner().ActiveSelf());
    EXPECT_FALSE(panel->generalGet_Btn->Owner().ActiveSelf());

    // The offer's rewards are called directly, as the buttons for the free and gem claims are
    // hidden in this dialog.
    offer->GetGeneralReward();
    offer->GetGemReward();
    EXPECT_EQ(customer.waitForEnterTimer, 40) << "the free and gem rewards call nobody";
    // The claim through the panel does three things at once: it sets the wait to 0, raises the
    // counting event and takes the dialog off the open list.
    panel->GetReward();
    EXPECT_EQ(customer.waitForEnterTimer, 0) << "the customer comes now";
    // Comparing the whole list checks both the kind and the number: a second event for the same
    // video would make it two entries long.
    EXPECT_EQ(counted, (std::vector<RVItemBase::RVItemType>{RVItemBase::RVItemType::TakeOutCustomer}));
    EXPECT_FALSE(Managers::UI().IsListedOpen("TakeOutCustomerRVPanel"));
    EventCenter::RemoveListener<RVItemBase::RVItemType>("Task_OnPlayerGetRvProps", EventListenerId::Key(this));
}

namespace {

// A quest that is finished from the start, so the claim can be tested without selling anything.
// Its 500 comes back as "+500" in the cell and the dialog, and its last argument is the title.
struct FixedQuest : VantoQuest::Quest {
    FixedQuest() : Quest({9, {1}, {0, 500}, "Sell 5 fries"}) {}
    bool IsComplete() const override { return true; }
    float GetProgress() const override { return 1; }
    std::string GetContent() const override { return "5/5"; }
};

// The level's quest chain as the cell and the dialog see it: what they asked it to pay.
struct RecordingQuests : VantoQuest::QuestManager {
    // Nothing is paid here. A regular claim is noted as 1 and a video claim as its multiple, so
    // one list tells which kind came, how often and in what order.
    void GetRewardRegular() override { claims.push_back(1); }
    void GetRewardByRV(float multiple) override { claims.push_back(multiple); }
    std::vector<float> claims;
};

}  // namespace

// The HUD's quest cell waits hidden for the quest chain; shown a done quest it lights its claim and
// dot, holds a new player at the first quest, and pays at once or through the quest dialog as the
// pop list says for the quest's index.
TEST_F(RewardDialogTest, TheQuestCellClaimsAtOnceOrThroughTheQuestDialogByThePopList) {
    auto* hud = dynamic_cast<MainPanel*>(Managers::UI().MainPanel());
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->questPanel);
    EXPECT_FALSE(hud->questPanel->ActiveSelf()) << "no quest chain ships yet: the cell stays hidden";
    // The panel is shown by hand, since there is no quest chain here to do it.
    hud->questPanel->SetActive(true);
    auto* cell = hud->questPanel->TryGetComponentInChildren<MainQuestCell>();
    ASSERT_NE(cell, nullptr);
    // The manager is never handed to the cell or the dialog. Claims arriving in it show that both
    // find it by themselves once the component exists.
    auto& quests = engine::SceneObject::Create("Quests").AddComponent<RecordingQuests>();
    // The quest index is used directly as the position in this list: index 1 reads 0 and claims at
    // once, index 2 reads 1 and opens the dialog, and index 3 lies past the end and also claims at
    // once.
    Config::QuestPop().popPanelConfigList = {0, 0, 1};
    FixedQuest quest;

    struct Case {
        int index;
        bool dialog;
    };
    // One cell goes through all three cases, so what the previous quest left on it has to be reset
    // by SetData and SetBtnEnable(false).
    for (Case c : {Case{1, false}, Case{2, true}, Case{3, false}}) {
        SCOPED_TRACE(c.index);
        // The index is set in the shared quest data as well as passed to the cell, so the two
        // agree when the dialog opens.
        Data::Quest().SetQuestIdx(c.index);
        quests.claims.clear();
        cell->SetData(c.index, quest);
        cell->UpdateContent(quest.GetContent(), quest.GetProgress());
        cell->SetBtnEnable(false);
        EXPECT_EQ(cell->txt_questIdx->text, std::to_string(c.index));
        EXPECT_EQ(cell->txt_title->text, "Sell 5 fries");
        EXPECT_EQ(cell->regularRewardAmount_txt->text, "+500");
        EXPECT_EQ(cell->txt_content->text, "5/5");
        EXPECT_FALSE(cell->getQuest_btn->IsInteractable());
        EXPECT_FALSE(cell->redDot->ActiveSelf());

        // Enabling the button replaces the progress text, so "5/5" has to be checked before this
        // call.
        cell->SetBtnEnable(true);
        EXPECT_EQ(cell->txt_content->text, "Success");
        EXPECT_TRUE(cell->redDot->ActiveSelf()) << "a done quest lights its dot";
        EXPECT_EQ(cell->FirstQuestCompleteBlock->ActiveSelf(), c.index == 1) << "only the first quest holds the player";
        ASSERT_TRUE(cell->getQuest_btn->Click());
        EXPECT_FALSE(cell->FirstQuestCompleteBlock->ActiveSelf());
        EXPECT_FALSE(cell->Hand->ActiveSelf());

        // For index 1 the dialog may not have been loaded, and the cast passes the null on. For
        // index 3 it may still be loaded from the case before, so being loaded is not enough and
        // IsShow decides.
        auto* dialog = dynamic_cast<QuestCompletePanel*>(Managers::UI().TryGetLoaded("QuestCompletePanel"));
        const bool opened = dialog && dialog->IsShow();
        EXPECT_EQ(opened, c.dialog);
        if (!opened) {
            EXPECT_EQ(quests.claims, std::vector<float>{1}) << "claimed at once";
            continue;
        }
        EXPECT_TRUE(quests.claims.empty()) << "the dialog pays, not the cell";
        EXPECT_EQ(dialog->regularRewardAmount_txt->text, "+500");
        EXPECT_EQ(dialog->rv_txt->text, "X 3");
        EXPECT_EQ(dialog->btn_rv->message_Name, "QuestCompleteRv");
        // The index is padded to three digits, so 2 becomes 002.
        EXPECT_EQ(dialog->btn_rv->message_Source, "Quest_index_002");
        // The ticket lets the video button claim at once without a video.
        Data::Currency().AddTickets(1, "", "");
        dialog->btn_rv->button->Click();
        // The second button is clicked in the same frame. Were the dialog still open to claims,
        // the list would read 3, 1 and not just 3.
        dialog->generalGet_Btn->Click();
        EXPECT_EQ(quests.claims, std::vector<float>{3}) << "the video claim passes the multiple, once";
        Run(0.5f);
        EXPECT_FALSE(dialog->IsShow());
    }
}
