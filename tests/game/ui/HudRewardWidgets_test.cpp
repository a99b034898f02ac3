/*
 * Checks two HUD widgets on the panel built from its template: the button that grants experience
 * and then cools down, and the quest cell whose claim button pulses. The fixture opens the dialog
 * root, takes the main panel from the UI manager and attaches a memory log sink, so a test can
 * read both widget state and logged text. Tests act through clicks or widget methods, advance time
 * with Run, then compare texts, fill, scale and active flags with values worked out from the
 * elapsed seconds.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/log/Sinks.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/task/Routines.h"
#include "game/config/Config.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/GameTypes.h"
#include "game/framework/Managers.h"
#include "game/framework/PlayerPrefs.h"
#include "game/framework/QuestDataModel.h"
#include "game/framework/UIManager.h"
#include "game/progression/ExperienceSystem.h"
#include "game/ui/AddExpLevel_RV_UI.h"
#include "game/ui/MainPanel.h"
#include "game/ui/MainQuestCell.h"
#include "tests/game/ui/DialogRootFixture.h"

namespace {

// The shipped HUD under the dialog root.
class HudRewardWidgetsTest : public DialogRootTest {
protected:
    HudRewardWidgetsTest() {
        // The dialog root has to be open before the UI manager is asked for its main panel. The
        // cast leaves hud null if the panel is of another type, which is why both tests assert it
        // first. The log member already exists here, since member initialisers run before this
        // body.
        OpenDialogRoot();
        hud = dynamic_cast<MainPanel*>(Managers::UI().MainPanel());
        engine::Log::AddSink(log);
    }
    ~HudRewardWidgetsTest() override { engine::Log::RemoveSink(log); }

    MainPanel* hud = nullptr;
    std::shared_ptr<engine::MemorySink> log = std::make_shared<engine::MemorySink>();
};

}  // namespace

// The HUD's experience-by-video button: a ticket (or a video) grants the level's experience, which
// the experience manager takes and drops, then three minutes of cooldown drain the dial.
TEST_F(HudRewardWidgetsTest, TheExperienceVideoButtonCoolsDownForThreeMinutesAfterEachGrant) {
    ASSERT_NE(hud, nullptr);
    auto* widget = hud->Owner().TryGetComponentInChildren<AddExpLevel_RV_UI>();
    ASSERT_NE(widget, nullptr) << "the HUD template holds the widget";
    ASSERT_TRUE(widget->btn_RV);
    EXPECT_EQ(widget->btn_RV->message_Name, "AddExpLevel");
    EXPECT_EQ(widget->btn_RV->message_Source, "InPanelUI");
    EXPECT_TRUE(widget->enableObj->ActiveSelf());
    EXPECT_FALSE(widget->disableObj->ActiveSelf());
    EXPECT_FALSE(widget->timer_Txt->Owner().ActiveSelf());

    Data::Currency().AddTickets(1, "", "");
    engine::Button& button = *widget->btn_RV->button;
    ASSERT_TRUE(button.Click());
    EXPECT_EQ(Data::Currency().TicketCount(), 0);
    EXPECT_EQ(SkillExpSystem::ExperienceSystem::Experience(), 100) << "a level's worth: the first level's span";
    EXPECT_EQ(SkillExpSystem::ExperienceSystem::CurrentLevel(), 2);
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_FALSE(widget->enableObj->ActiveSelf());
    EXPECT_TRUE(widget->disableObj->ActiveSelf());
    EXPECT_TRUE(widget->timer_Txt->Owner().ActiveSelf());

    // Of the 180 seconds, 60.5 are gone and 119.5 remain, shown in whole seconds as 01:59 and on
    // the dial as a fill of about 0.664.
    Run(60.5f);
    EXPECT_EQ(widget->timer_Txt->text, "01:59");
    EXPECT_NEAR(widget->fill->FillAmount(), 119.5f / 180.0f, 0.01f);
    EXPECT_FALSE(button.Click()) << "no grant while cooling";
    Managers::UI().MainPanel()->OnExit(nullptr);
    // 60.5 + 120 is 180.5 seconds, just past the end, so the hidden stretch has to count in full
    // for the button to be usable again.
    Run(120);
    EXPECT_TRUE(button.IsInteractable()) << "the cooldown ran on while the HUD was hidden";
    EXPECT_EQ(widget->timer_Txt->text, "00:00");
    EXPECT_FLOAT_EQ(widget->fill->FillAmount(), 0.0f);
    EXPECT_TRUE(widget->enableObj->ActiveSelf());
    EXPECT_FALSE(widget->timer_Txt->Owner().ActiveSelf());

    // Past the last level there is no level's worth to grant: logged, and the cooldown still starts.
    SkillExpSystem::ExperienceSystem::SetCurrentLevel(100000);
    // Called directly, so the reward path runs without a ticket or a video.
    widget->GetReward();
    EXPECT_TRUE(log->Contains("获取等级经验的值不能大于等在最大等级!"));
    EXPECT_FALSE(button.IsInteractable());
}

// The quest cell's claim button pulses while a done quest waits; switching the claim off puts the
// button back at the clip's first frame and stops it there.
TEST_F(HudRewardWidgetsTest, TheQuestCellsSuccessAnimationPlaysUntilTheClaimIsSwitchedOff) {
    ASSERT_NE(hud, nullptr);
    hud->questPanel->SetActive(true);
    auto* cell = hud->questPanel->TryGetComponentInChildren<MainQuestCell>();
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->successAnim) << "the template gives the cell its animation";
    Data::Quest().SetQuestIdx(2);
    engine::Transform& button = cell->getQuest_btn->GetTransform();

    cell->SetBtnEnable(true);
    EXPECT_TRUE(cell->successAnim->IsPlaying(cell->successAnimName));
    Run(0.2f);
    EXPECT_NEAR(button.LocalScale().x, 1.09f, 0.01f);
    Run(0.2f);
    EXPECT_NEAR(button.LocalScale().x, 1.18f, 0.01f) << "the pulse peaks at 0.4 s";
    // This brings the total to 1.0 s, which is 0.2 s into the second loop, so the scale matches
    // the first sample: 1 + 0.18 * 0.2 / 0.4 = 1.09.
    Run(0.6f);
    EXPECT_NEAR(button.LocalScale().x, 1.09f, 0.01f) << "and loops every 0.8 s";

    cell->SetBtnEnable(false);
    EXPECT_FALSE(cell->successAnim->IsPlaying());
    EXPECT_FLOAT_EQ(button.LocalScale().x, 1.0f);
    EXPECT_NEAR(cell->regularRewardAmount_txt->GetTransform().LocalEulerAngles().z, 0.0f, 1e-3f);
    // Time runs on after the stop because a clip still playing would have moved the scale away
    // from 1 by then.
    Run(0.3f);
    EXPECT_FLOAT_EQ(button.LocalScale().x, 1.0f) << "stopped at its first frame";
}
