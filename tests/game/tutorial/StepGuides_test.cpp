/*
 * Runs an upgrade guide against the real dialog root and checks the mask that steers the player to
 * one button. An event starts the guide, the guide opens the mask with a hole around the button,
 * and a tap through that hole moves it to the next step. The tests send the event, tick for about
 * half a second so the mask can open, then click at screen positions taken from the live layout.
 * The mask is loaded on demand, so it has to be looked up again through the UI manager and may be
 * null.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/log/Sinks.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/task/Routines.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIScreen.h"
#include "game/config/Config.h"
#include "game/framework/EventCenter.h"
#include "game/framework/GameTypes.h"
#include "game/framework/Managers.h"
#include "game/framework/UIManager.h"
#include "game/tutorial/GuidanceMask.h"
#include "game/tutorial/RectGuidanceController.h"
#include "game/tutorial/UIGuideManager.h"
#include "game/tutorial/UpgradeUIGuide.h"
#include "game/ui/Btn_UpgradeTree.h"
#include "game/ui/Btn_UpgradeUI.h"

namespace {

using namespace GameTutorial;

// An axis-aligned rectangle with y pointing up: (x0, y0) is the lower left corner and (x1, y1) the
// upper right, which OnScreen takes from corners 0 and 2.
struct ScreenRect {
    float x0, y0, x1, y1;
    engine::Vec2 Centre() const { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}; }
};

ScreenRect OnScreen(engine::SceneObject& object) {
    auto corners = object.GetComponent<engine::RectTransform>().GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

// Returns the first match among the descendants and throws when there is none, so a missing child
// fails the test with its name instead of a null dereference.
engine::SceneObject& Find(engine::SceneObject& root, const std::string& name) {
    for (engine::SceneObject* o : root.Descendants(true))
        if (o->Name() == name) return *o;
    throw std::logic_error("no " + name);
}

// The real dialog root and the shipped mask dialog, a HUD upgrade button and the upgrade guide.
class StepGuideTest : public ::testing::Test {
protected:
    StepGuideTest() {
        app.SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
        engine::Log::AddSink(log);
        RegisterGameTypes();
        Config::LoadCFG();
        // The size is set before the dialog root is instantiated, so the layout is computed for
        // this screen from the start.
        engine::UIScreen::Current().size = {1080, 1920};
        app.Scenes().LoadEmptyScene("Start");
        root = &engine::Resources::Current().Instantiate("UI/UIRoot");
        engine::StartRoutine(root->GetComponent<UIManager>().Init());
        app.Tick(0.02f);

        engine::SceneObject& hud = Find(*root, "MainPanel");
        // The guide looks the button up by name: the test's own button, at a known place, stands in
        // for the HUD's.
        for (engine::SceneObject* o : hud.Descendants(true))
            if (o->Name() == "Btn_UpgradeUI") o->SetName("Btn_UpgradeUI (shipped)");
        // Created after the renaming loop, which would otherwise rename this button as well and
        // leave the guide with nothing to find.
        button = &engine::SceneObject::Create("Btn_UpgradeUI", &hud);
        auto& rect = button->AddComponent<engine::RectTransform>();
        // Both anchors are at the parent's centre, so the position is an offset from there. With a
        // size of 240 x 120 the button reaches from -320 to -80 in x and from -560 to -440 in y.
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetAnchoredPosition({-200, -500});
        rect.SetSizeDelta({240, 120});
        button->AddComponent<engine::Image>();
        button->AddComponent<engine::Button>().AddClickListener([this] { ++upgradeClicks; });
        auto& label = engine::SceneObject::Create("Label", button);
        auto& labelRect = label.AddComponent<engine::RectTransform>();
        labelRect.SetAnchors({0, 0}, {1, 1});
        labelRect.SetSizeDelta({0, 0});
        // The label fills the button and has an image of its own, so a tap at the centre also
        // falls on a child object and still has to count as a tap on the button.
        label.AddComponent<engine::Image>();
        auto& guideRect = engine::SceneObject::Create("GuideRect", button).AddComponent<engine::RectTransform>();
        guideRect.SetAnchors({0, 0}, {1, 1});
        guideRect.SetSizeDelta({0, 0});

        auto& managerObj = engine::SceneObject::Create("UIGuideManager");
        managerObj.AddComponent<UIGuideManager>();
        auto& guideObj = engine::SceneObject::Create("UpgradeGuide", &managerObj);
        guide = &guideObj.AddComponent<UpgradeUIGuide>();
        // Step 0 is an entry the guide does not wait on: after a trigger it is found waiting at
        // step 1, the upgrade button, and step 2 is the one that needs the skill dialog.
        guide->_stepInfoList = {{"第0步", GuidanceMask::HandleDirection::Default},
                                {"点击升级按钮", GuidanceMask::HandleDirection::RightBottom},
                                {"点击属性升级", GuidanceMask::HandleDirection::CenterMiddle}};
        app.Tick(0.02f);
    }
    // The log outlives the fixture, so the sink is taken out again; otherwise it would go on
    // collecting messages from later tests.
    ~StepGuideTest() override { engine::Log::RemoveSink(log); }

    void Run(float seconds) {
        // Adding 0.02 in floats can end a step early or late, so Run(0.1f) may be five ticks or
        // six. Tests should not depend on the exact number.
        for (float t = 0; t < seconds; t += 0.02f) app.Tick(0.02f);
    }
    GuidanceMask* Mask() { return dynamic_cast<GuidanceMask*>(Managers::UI().TryGetLoaded("GuidanceMask")); }
    // Mask() is null until the dialog has been loaded, so a guide that never opened it reads as
    // not shown.
    bool MaskShown() { return Mask() && Mask()->IsShow(); }

    engine::Application app;
    std::shared_ptr<engine::MemorySink> log = std::make_shared<engine::MemorySink>();
    engine::SceneObject* root = nullptr;
    engine::SceneObject* button = nullptr;
    UpgradeUIGuide* guide = nullptr;
    int upgradeClicks = 0;
};

// The target offsets are half the button's size, 240 / 2 = 120 and 120 / 2 = 60, and the hole's
// centre is the button's anchored position.
TEST_F(StepGuideTest, TheMaskOpensOverTheWholeScreenThenItsHoleSitsAroundTheButton) {
    EventCenter::Invoke("UpgradeSkillGuide");
    Run(0.6f);
    ASSERT_TRUE(MaskShown());
    RectGuidanceController& hole = *Mask()->rectCtrl;
    EXPECT_FLOAT_EQ(hole.TargetOffsetX(), 120);
    EXPECT_FLOAT_EQ(hole.TargetOffsetY(), 60);
    // The current offsets follow the target one frame later, so they are read after another tick.
    app.Tick(0.02f);
    EXPECT_FLOAT_EQ(hole.CurrentOffsetX(), 120) << "snapped to the button from the frame after";
    EXPECT_FLOAT_EQ(hole.MaskMaterial().GetFloat("_SliderY"), 60);
    EXPECT_NEAR(hole.Center().x, -200, 1e-3);
    EXPECT_NEAR(hole.Center().y, -500, 1e-3);

    // The dark edges end at the button's edges and leave it uncovered.
    const ScreenRect b = OnScreen(*button);
    engine::SceneObject& mask = Mask()->Owner();
    // Four dark panels frame the hole, so each must stop at the facing edge of the button: the
    // lower panel's top meets the button's bottom, and so on round.
    EXPECT_NEAR(OnScreen(Find(mask, "Bottom")).y1, b.y0, 0.5f);
    EXPECT_NEAR(OnScreen(Find(mask, "Top")).y0, b.y1, 0.5f);
    EXPECT_NEAR(OnScreen(Find(mask, "Left")).x1, b.x0, 0.5f);
    EXPECT_NEAR(OnScreen(Find(mask, "Right")).x0, b.x1, 0.5f);
    EXPECT_TRUE(Find(mask, "Hand").ActiveSelf());
    // The hand overlaps the button by a tenth of 110, so its left side lies 11 inside the button's
    // right edge.
    EXPECT_NEAR(OnScreen(Find(mask, "Hand")).x0, b.x1 - 0.1f * 110, 0.5f) << "pointing from the bottom right";
}

// The first tap lands 100 below and to the left of the button. It must neither reach the button
// nor advance the guide, which stays in WaitForOperate.
TEST_F(StepGuideTest, OnlyATapOnTheButtonItselfPassesThroughTheMask) {
    EventCenter::Invoke("UpgradeSkillGuide");
    Run(0.6f);
    ASSERT_TRUE(MaskShown());
    const ScreenRect b = OnScreen(*button);
    engine::EventSystem::Current().Click({b.x0 - 100, b.y0 - 100});
    EXPECT_EQ(upgradeClicks, 0) << "swallowed";
    EXPECT_EQ(guide->CurrentShowState, SubStepGuideBase::ShowObjState::WaitForOperate);

    engine::EventSystem::Current().Click(b.Centre());
    EXPECT_EQ(upgradeClicks, 1);
    Run(0.1f);
    EXPECT_FALSE(MaskShown());
    EXPECT_EQ(guide->StepIndex, 2);
}

// A second trigger must not start a parallel run. Two runs waiting on the same button would both
// react to one tap, so the step is checked after the tap as well.
TEST_F(StepGuideTest, ATriggerWhileTheGuideRunsIsIgnored) {
    EventCenter::Invoke("UpgradeSkillGuide");
    Run(0.6f);
    ASSERT_EQ(guide->StepIndex, 1);
    EventCenter::Invoke("UpgradeSkillGuide");
    Run(0.1f);
    EXPECT_EQ(guide->StepIndex, 1) << "no restart from step 0";
    engine::EventSystem::Current().Click(OnScreen(*button).Centre());
    Run(0.1f);
    EXPECT_EQ(upgradeClicks, 1);
    EXPECT_EQ(guide->StepIndex, 2) << "one step per tap";
}

// The test button only counts its clicks and opens nothing, so step 2 finds no skill dialog. The
// guide must then stop without an error in the log and without marking itself complete, which
// leaves it free for the next trigger.
TEST_F(StepGuideTest, TheSkillStepEndsQuietlyWhenTheSkillDialogIsNotOpenAndTheGuideCanRunAgain) {
    EventCenter::Invoke("UpgradeSkillGuide");
    Run(0.6f);
    engine::EventSystem::Current().Click(OnScreen(*button).Centre());
    Run(0.2f);
    EXPECT_FALSE(MaskShown());
    EXPECT_FALSE(guide->IsRunning());
    EXPECT_FALSE(guide->IsComplete) << "the upgrade guide never completes";
    EXPECT_FALSE(log->Contains("[error]"));
    EventCenter::Invoke("UpgradeSkillGuide");
    Run(0.6f);
    EXPECT_TRUE(MaskShown()) << "a later trigger runs it again";
}

// A guide waits only on a button that can answer: none starts for a hidden button or a HUD shortcut
// whose dialog does not exist, and one whose button goes while it waits closes its mask and ends.
TEST_F(StepGuideTest, NoMaskWaitsOnAButtonThatIsHiddenLeadsNowhereOrGoesAway) {
    // Each case spoils the button through its before function, which runs ahead of the trigger.
    struct Case {
        const char* what;
        std::function<void(engine::SceneObject&)> before;
    };
    const Case cases[] = {
        {"a hidden button", [](engine::SceneObject& b) { b.SetActive(false); }},
        {"a shortcut to a dialog that does not exist", [](engine::SceneObject& b) { b.AddComponent<Btn_UpgradeTree>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.before(*button);
        app.Tick(0.02f);
        EventCenter::Invoke("UpgradeSkillGuide");
        Run(0.6f);
        EXPECT_FALSE(MaskShown());
        EXPECT_FALSE(guide->IsRunning());
        button->SetActive(true);
        // Undoes whichever change was made; the shortcut exists in one case only. The tick that
        // follows lets the removal take effect before the next trigger.
        if (auto* shortcut = button->TryGetComponent<Btn_UpgradeTree>()) engine::SceneObject::Destroy(shortcut);
        app.Tick(0.02f);
    }

    EventCenter::Invoke("UpgradeSkillGuide");
    Run(0.6f);
    ASSERT_TRUE(MaskShown()) << "the button is back";
    // Here the button goes while the guide is already waiting. StepIndex staying at 1 tells this
    // ending apart from a tap, which would have moved it to 2.
    button->SetActive(false);
    Run(0.1f);
    EXPECT_FALSE(MaskShown()) << "the button went: the mask closed";
    EXPECT_FALSE(guide->IsRunning());
    EXPECT_EQ(guide->StepIndex, 1) << "the guide ended at the step, not moved on";
}

// With entry 0 alone there is nothing to wait for. The callback fires inside ExcudeGuide, before a
// frame has run, and the guide logs that it was empty.
TEST_F(StepGuideTest, AGuideOfOneStepIsEmptyAndCompletesAtOnce) {
    guide->_stepInfoList.resize(1);
    int completed = 0;
    guide->ExcudeGuide(nullptr, [&] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(log->Contains("这是一个空的引导！"));
}

}  // namespace
