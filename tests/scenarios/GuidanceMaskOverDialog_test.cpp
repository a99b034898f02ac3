// The take-away guide's mask and the level-up dialog on the shipped first level: whichever opens first,
// the dialog is answered by the taps and clicks a player makes, and once it is gone the mask blocks
// all but its button again. The upgrade guide, whose button opens no dialog yet, never dims the screen.
#include <fstream>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/UiPointer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIScreen.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/EventCenter.h"
#include "game/framework/Managers.h"
#include "game/progression/SkillSelect.h"
#include "game/framework/UIManager.h"
#include "game/tutorial/GuidanceMask.h"
#include "game/tutorial/TakeOutCusomterBtnUIGuide.h"
#include "game/ui/NewLevelPanel.h"
#include "tests/support/HeadlessLevel.h"

namespace {

using GameTutorial::GuidanceMask;

class GuidanceMaskOverDialog : public HeadlessLevel {
protected:
    GuidanceMaskOverDialog() : HeadlessLevel("mask-over-dialog") {}

    void SetUp() override {
        // The level's own tutorial is off: only the step guides run.
        std::ofstream(dir_ / "input.txt") << "0 call tutorial 0\n";
        runner_ = Start(60, {"--input", (dir_ / "input.txt").string()});
        ASSERT_TRUE(RunUntil(*runner_, 30, [] { return LevelStarted(); }));
        // A new game's style choice is answered first, as a player does.
        ASSERT_TRUE(runner_->App().GetOrAddService<engine::EventSystem>().ClickButtonNamed("btn_StyleMan"));
        Wait(1);
    }

    void Wait(double seconds) { RunFor(*runner_, runner_->App().GetTime().unscaledTime + seconds); }
    template <class F>
    bool WaitFor(double seconds, F done) {
        return RunUntil(*runner_, runner_->App().GetTime().unscaledTime + seconds, done);
    }

    static GuidanceMask* Mask() { return dynamic_cast<GuidanceMask*>(Managers::UI().TryGetLoaded("GuidanceMask")); }
    static bool MaskUp() { return Mask() && Mask()->IsShow(); }
    static NewLevelPanel* LevelUp() {
        for (NewLevelPanel* panel : engine::SceneObject::FindObjectsOfType<NewLevelPanel>())
            if (panel->IsShow()) return panel;
        return nullptr;
    }
    static engine::SceneObject* Shown(const std::string& name) {
        for (engine::SceneObject* o : engine::SceneObject::AllObjects(false))
            if (o->Name() == name && o->ActiveInHierarchy()) return o;
        return nullptr;
    }
    // A finger's tap at the middle of `object`, through the pointer the game's window and scripts use.
    void TapOn(engine::SceneObject& object) {
        const auto corners = object.GetComponent<engine::RectTransform>().GetWorldCorners();
        engine::Canvas* canvas = object.TryGetComponentInParent<engine::Canvas>();
        const engine::Vec2 at = engine::RectTransform::WorldToScreenPoint(canvas->EventCamera(), (corners[0] + corners[2]) * 0.5f);
        engine::render::UiPointer().Tap(runner_->App(), {at.x, engine::UIScreen::Current().size.y - at.y});
    }
    // Waits out the dialog's opening and claims it by a tap or by a scripted click of its button.
    void Claim(bool byTap) {
        Wait(0.5);
        if (byTap) TapOn(LevelUp()->btn_Get->Owner());
        else ASSERT_TRUE(runner_->App().GetOrAddService<engine::EventSystem>().ClickButtonNamed("btn_Get"));
    }

    std::unique_ptr<restaurant::Runner> runner_;
};

// The first take-away customer has left: its button shows and the guide points at it.
void TakeAwayCustomerLeft() {
    EventCenter::Invoke("OnTakeOutCustomerEnable", false);
    EventCenter::Invoke(GameTutorial::TakeOutCusomterBtnUIGuide::TakeOutCustomerBtnGuide);
}

// The stars raise the star level: the mask comes first and the level-up dialogs open over it; or a
// level-up dialog is up already when the mask opens.
TEST_F(GuidanceMaskOverDialog, TheLevelUpDialogTakesItsTapsAndClicksWhicheverOpensFirst) {
    for (const bool dialogFirst : {false, true}) {
        SCOPED_TRACE(dialogFirst ? "the dialog is up when the mask opens" : "the mask is up when the dialog opens");
        if (dialogFirst) {
            SetUp();
            restaurant::RunScriptCall("stars", 3);
            ASSERT_TRUE(WaitFor(5, [] { return LevelUp() != nullptr; }));
            TakeAwayCustomerLeft();
            // Past the count that raises the upgrade guide, which would take the mask over.
            restaurant::RunScriptCall("stars", 4);
        } else {
            TakeAwayCustomerLeft();
            ASSERT_TRUE(WaitFor(5, [] { return MaskUp(); }));
            restaurant::RunScriptCall("stars", 7);
        }
        ASSERT_TRUE(WaitFor(5, [] { return MaskUp(); }));
        ASSERT_TRUE(WaitFor(5, [] { return LevelUp() != nullptr; }));
        EXPECT_TRUE(Mask()->SteppedAside()) << "the dialog is drawn over the mask";

        // The first dialog is claimed by a tap on its button, any later one by a scripted click.
        for (int claims = 0; LevelUp() && claims < 4; ++claims) {
            const double cash = Data::Currency().Cash();
            Claim(claims == 0);
            Wait(0.5);
            EXPECT_GT(Data::Currency().Cash(), cash) << "claim " << claims << " paid its reward";
            WaitFor(3, [] { return LevelUp() != nullptr; });
        }
        ASSERT_EQ(LevelUp(), nullptr);
        Wait(0.1);
        ASSERT_TRUE(MaskUp());
        EXPECT_FALSE(Mask()->SteppedAside()) << "the mask is back once the dialogs are gone";

        // The mask blocks what lies beneath it but its button.
        TapOn(*Shown("btn_setting"));
        Wait(0.2);
        EXPECT_FALSE(Managers::UI().IsListedOpen("SettingPanel")) << "a tap beside the hole is swallowed";
        auto* guide = engine::SceneObject::FindObjectOfType<GameTutorial::TakeOutCusomterBtnUIGuide>();
        ASSERT_TRUE(guide && guide->customerBtn);
        TapOn(*guide->customerBtn);
        Wait(0.2);
        EXPECT_FALSE(MaskUp()) << "the tap on the guided button passed through and ended the step";
        EXPECT_TRUE(Managers::UI().IsListedOpen("TakeOutCustomerRVPanel")) << "and reached the button";
        runner_.reset();
        std::filesystem::remove_all(dir_ / "save");
    }
}

// The star count that opens the upgrade panel raises the upgrade guide: its mask points at the HUD's
// upgrade button, whose tap opens the skill dialog, and then at the first skill row's cash button,
// whose tap buys the level and closes the mask. The take-away guide waits while its button shows and
// ends when the button goes (the next take-away customer is on its way), closing the mask.
TEST_F(GuidanceMaskOverDialog, TheUpgradeGuideLeadsIntoTheSkillDialogAndNoMaskWaitsOnAButtonThatHasGone) {
    restaurant::RunScriptCall("cash", 1000);
    restaurant::RunScriptCall("stars", 6);
    for (int claims = 0; claims < 6; ++claims) {
        Wait(1.5);
        if (LevelUp()) Claim(false);
    }
    ASSERT_TRUE(WaitFor(3, [] { return MaskUp() && !LevelUp(); })) << "the upgrade guide's mask";
    TapOn(*Shown("Btn_UpgradeUI"));
    ASSERT_TRUE(WaitFor(2, [] { return Managers::UI().IsListedOpen("SkillGroupUpgradePanel"); })) << "the tap reached the button";
    ASSERT_TRUE(WaitFor(2, [] { return MaskUp(); })) << "the second step points into the skill dialog";
    Wait(0.5);  // the hole moves onto the row from the frame after the step starts
    const int before = SkillSelectSystem::SkillSelectManager::TotalSkillLevelUpCount();
    TapOn(*Shown("Button_Money"));
    Wait(0.3);
    EXPECT_EQ(SkillSelectSystem::SkillSelectManager::TotalSkillLevelUpCount(), before + 1) << "the guided tap bought a level";
    EXPECT_FALSE(MaskUp()) << "the guide's last step is done";
    Managers::UI().CloseUI("SkillGroupUpgradePanel");
    Wait(0.2);
    ASSERT_NE(Shown("Btn_UpgradeUI"), nullptr) << "the upgrade button shows";

    TakeAwayCustomerLeft();
    ASSERT_TRUE(WaitFor(2, [] { return MaskUp(); }));
    EventCenter::Invoke("OnTakeOutCustomerBtnActive", false);
    Wait(0.1);
    EXPECT_FALSE(MaskUp()) << "the hidden button ended the guide";
    EventCenter::Invoke("OnTakeOutCustomerEnable", true);
    Wait(1);
    EXPECT_FALSE(MaskUp()) << "the guide ended and does not come back with the button";
}

}  // namespace
