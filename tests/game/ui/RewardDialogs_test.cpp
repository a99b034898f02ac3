#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Resources.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/task/Routines.h"
#include "game/config/Config.h"
#include "game/config/ExperienceConfig.h"
#include "game/config/MoneyConfig.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/GameTypes.h"
#include "game/framework/Managers.h"
#include "game/framework/PlayerPrefs.h"
#include "game/framework/UIManager.h"
#include "game/progression/StarSystem.h"
#include "game/simulation/TakeOutCustomer.h"
#include "game/ui/NewLevelPanel.h"
#include "game/ui/PurchaseSuccessPop.h"
#include "game/ui/TakeOutPanel.h"

TEST(TakeOutPanelTest, TheRewardRowIsTheStarCountRoundedDownToTensOrTheLastRow) {
    struct Case {
        int stars;
        size_t rows;
        size_t row;
    };
    for (Case c : {Case{0, 100, 0}, Case{9, 100, 0}, Case{37, 100, 30}, Case{99, 100, 90}, Case{100, 100, 99},
                   Case{150, 100, 99}, Case{2, 3, 0}, Case{5, 3, 2}, Case{0, 1, 0}, Case{-4, 5, 4}})
        EXPECT_EQ(TakeOutPanel::RewardRowIndex(c.stars, c.rows), c.row) << c.stars << " stars, " << c.rows << " rows";
}

namespace {

// The shipped dialogs under the dialog root, on level 1 of the shipped data.
class RewardDialogTest : public ::testing::Test {
protected:
    RewardDialogTest() {
        app.SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
        RegisterGameTypes();
        Config::LoadCFG();
        Data::LoadData();
        PlayerPrefs::SetInt("GameLevel", 1);
        app.Scenes().LoadEmptyScene("Start");
        auto& root = engine::Resources::Current().Instantiate("UI/UIRoot");
        engine::StartRoutine(root.GetComponent<UIManager>().Init());
        app.Tick(0.02f);
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) app.Tick(0.02f);
    }

    engine::Application app;
};

}  // namespace

TEST_F(RewardDialogTest, TheNewLevelDialogShowsItsLevelAndPaysOnceAtOnce) {
    auto& row = Config::EXP().experienceData.at(2);
    row.moneyReward = 12345;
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
    EXPECT_FLOAT_EQ(panel->panelRect->GetTransform().LocalScale().x, 0.0f) << "the panel pops in from nothing";
    Run(0.6f);
    EXPECT_FLOAT_EQ(panel->panelRect->GetTransform().LocalScale().x, 1.0f);

    panel->btn_Get->Click();
    panel->btn_Get->Click();
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), 12345) << "a second click pays nothing";
    CurrencyDataModel stored;
    stored.Load();
    EXPECT_DOUBLE_EQ(stored.Cash(), 12345) << "the claim saved the wallet";
    EXPECT_FALSE(panel->IsShow());
    EXPECT_EQ(closed, 1);
}

TEST_F(RewardDialogTest, WithATicketTheNewLevelDialogsVideoClaimPaysTwice) {
    Config::EXP().experienceData.at(1).moneyReward = 300;
    Data::Currency().AddTickets(1, "", "");
    auto* panel = Managers::UI().OpenUI<NewLevelPanel>();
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
    pop->Initialize(std::vector<RewardUIItemInfo>{{"Icons/Icon_Gem", true, "5", true}, {"Icons/Icon_Money", false, "", false}}).Play();
    EXPECT_EQ(pop->FadedRows(), 2);
    EXPECT_TRUE(pop->rewardItems[0]->Owner().ActiveSelf());
    EXPECT_TRUE(pop->rewardItems[1]->Owner().ActiveSelf());
    EXPECT_FALSE(pop->rewardItems[2]->Owner().ActiveSelf());
    EXPECT_EQ(pop->rewardItems[0]->txt_count->text, "5");
    EXPECT_FALSE(pop->rewardItems[1]->txt_count->Owner().ActiveSelf()) << "no count text when not asked for";
    EXPECT_FALSE(pop->rewardItems[1]->newObj->ActiveSelf());
    Run(1.5f);
    pop->btn_ok->Click();
    Run(1.0f);
    EXPECT_FALSE(pop->IsShow());
}

TEST_F(RewardDialogTest, TheTakeOutDialogPaysOnlyForACompleteOrder) {
    auto& rows = Config::MoneyConfig().cashBoxConfigList;
    rows = {{0, 400}, {1, 500}};
    engine::SceneObject& object = engine::SceneObject::Create("Customer");
    object.GetTransform().SetPosition(TakeOutCustomer::ParkPosition);
    TakeOutCustomer& customer = object.AddComponent<TakeOutCustomer>();
    customer.needType = ItemType::Fires;
    customer.needCount = 12;
    app.Tick(0.02f);
    auto* panel = Managers::UI().OpenUI<TakeOutPanel>();
    ASSERT_NE(panel, nullptr);
    app.Tick(0.02f);
    EXPECT_EQ(panel->foodCount_txt->text, "0/12");
    EXPECT_EQ(panel->moneyCount_txt->text, "400");
    EXPECT_EQ(panel->foodIcon_img->sprite, "Icons/Icon_item_Fires");
    EXPECT_FALSE(panel->btnGroup->ActiveSelf()) << "the claims wait for the order";
    panel->ClickGeneralGet();
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), 0);
    EXPECT_EQ(customer.ordersCompleted, 0);
    panel->btn_close->Click();
    EXPECT_FALSE(panel->IsShow());
}
