/*
 * Drives the HUD's widgets from the wallet, experience, star and reddot state and reads back the
 * texts, fills and active flags they show. Simple cells are built by hand from bare text and bar
 * objects, while the last two tests use the main panel's template. Changes reach the widgets
 * through data calls or events, and eased values, flying stars and dots need frames to be run
 * before they settle. Hand-built cells are enabled after their references are bound, because
 * enabling is when they refresh.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/config/ExperienceConfig.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/progression/ExperienceSystem.h"
#include "game/progression/LevelExperienceConfig.h"
#include "game/progression/StarSystem.h"
#include "game/ui/CurrencyCell.h"
#include "game/ui/CurrencyGemCell.h"
#include "game/ui/CurrencyTicketCell.h"
#include "game/ui/CurrencyTokenCell.h"
#include "game/ui/ExpCell.h"
#include "game/ui/SkillBtnGroup.h"
#include "game/ui/MainPanel.h"
#include "game/config/SundryConfig.h"
#include "engine/data/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/StarCell.h"
#include "game/ui/ReddotMananger.h"
#include "game/framework/GameManager.h"
#include "game/framework/EventCenter.h"
#include "engine/ui/Button.h"
#include "tests/game/ui/HudFixture.h"

using SkillExpSystem::ExperienceSystem;

TEST_F(HudTest, CurrencyCellsShowTheWalletAndTheCashCellCountsUp) {
    engine::SceneObject& hud = engine::SceneObject::Create("Hud");
    auto& cash = hud.AddComponent<CurrencyCell>();
    cash.txt_cashCount.Reset(&MakeText(hud, "Cash"));
    auto& gems = hud.AddComponent<CurrencyGemCell>();
    gems.txt_cashCount.Reset(&MakeText(hud, "Gems"));
    auto& tickets = hud.AddComponent<CurrencyTicketCell>();
    tickets.txt_cashCount.Reset(&MakeText(hud, "Tickets"));
    auto& tokens = hud.AddComponent<CurrencyTokenCell>();
    tokens.txt_cashCount.Reset(&MakeText(hud, "Tokens"));
    // The cells were added to an active object before their texts were bound, so switching it off
    // and on gives them an enable with everything in place.
    hud.SetActive(false);
    hud.SetActive(true);  // cells refresh when they become active

    CurrencyDataModel& wallet = Data::Currency();
    wallet.AddCash(12345, "Money_Gain", "Test");
    wallet.AddGem(12345, "Gem_Gain", "Test");
    wallet.AddTickets(12345, "Ticket_Gain", "Test");
    EXPECT_EQ(cash.Shown(), "0") << "counting starts from what was shown";
    // Partway through the count, which has finished by 0.4 s. The midway check only asks for a
    // value strictly between the ends, so it does not depend on the easing curve.
    Run(0.1f);
    const double midway = cash.cashShow;
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 12345);
    Run(0.3f);
    EXPECT_EQ(cash.Shown(), "12.3K");
    EXPECT_EQ(gems.txt_cashCount->text, "12.3K") << "gems are money text too";
    EXPECT_EQ(tickets.txt_cashCount->text, "12345") << "tickets are the plain count";
    EXPECT_EQ(tokens.txt_cashCount->text, "0") << "a cash change does not touch the token counter";
    wallet.AddToken(7, "Token_Gain", "Test");
    EXPECT_EQ(tokens.txt_cashCount->text, "7");

    hud.SetActive(false);
    wallet.AddCash(2e12, "Money_Gain", "Test");
    EXPECT_EQ(cash.Shown(), "12.3K") << "an inactive cell hears nothing";
    hud.SetActive(true);
    // Enabling shows the wallet at once, with no count-up. The 12345 already there is lost in the
    // rounding of 2e12.
    EXPECT_EQ(cash.Shown(), "2T");
}

TEST_F(HudTest, ExperienceFillIsTheShareOfTheLevelsSpan) {
    LevelExperienceConfig table;
    // Pairs of level and the total experience it asks for. A level's span runs from the previous
    // row's total to its own, so level 2 at 175 gives (175 - 100) / (250 - 100) = 0.5. Row 0 is
    // there for level 1 to measure from.
    table.levels = {{0, 0}, {1, 100}, {2, 250}, {3, 250}};
    struct Case {
        int level, experience;
        float fill;
        const char* why;
    } cases[] = {
        {1, 0, 0, "a fresh player"},
        {1, 50, 0.5f, "halfway through level 1"},
        {2, 100, 0, "exactly at the previous level's requirement: empty"},
        {2, 175, 0.5f, "halfway through level 2"},
        {3, 250, 1, "two levels asking the same: full, not a division by zero"},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(ExpCell::TargetFill(&table, c.level, c.experience), c.fill) << c.why;
    // Without a table the bar is full, the same answer as for an empty span.
    EXPECT_FLOAT_EQ(ExpCell::TargetFill(nullptr, 1, 0), 1) << "no table";
}

TEST_F(HudTest, TheExperienceBarEasesEachTimeTheCellIsEnabledAndShowsALevelUp) {
    engine::SceneObject& object = engine::SceneObject::Create("ExpCell");
    // Kept inactive until the bar and the label are bound, so the first enable can already write
    // to them.
    object.SetActive(false);
    auto& cell = object.AddComponent<ExpCell>();
    cell.fill.Reset(&MakeBar(object, "Fill"));
    cell.level_txt.Reset(&MakeText(object, "Level"));
    object.SetActive(true);
    ASSERT_EQ(cell.level_txt->text, "1");
    // Shipped table: level 1 spans 0 to 100.
    ExperienceSystem::SetExperience(50);
    // The event tells the active cell to ease to the new total. The later change to 75 is made
    // while the cell is off and is picked up by enabling alone.
    ExperienceSystem::onExpChange().Invoke(50);
    Run(1.5f);
    EXPECT_NEAR(cell.Fill(), 0.5f, 0.01f);

    object.SetActive(false);
    ExperienceSystem::SetExperience(75);
    object.SetActive(true);
    Run(1.5f);
    EXPECT_NEAR(cell.Fill(), 0.75f, 0.01f) << "the fill eases again after the cell was switched off and on";

    ExperienceSystem::AddExperience(50);  // 125: level 2, a sixth of 100..250
    EXPECT_EQ(cell.level_txt->text, "1") << "the bar fills up first";
    // Caught between the two stages: the bar is nearly full for level 1 and the label has yet to
    // change.
    Run(0.4f);
    EXPECT_GT(cell.Fill(), 0.9f);
    Run(1.6f);
    EXPECT_EQ(cell.level_txt->text, "2");
    // 125 lies 25 into level 2's span of 150.
    EXPECT_NEAR(cell.Fill(), 25.0f / 150, 0.02f);
}

namespace {

// Plain pointers into the scene, valid as long as the cell's object lives.
struct StarWidget {
    StarCell* cell;
    engine::Image* fill;
};

// Builds a star cell with its own bar and two labels. Only a cell made with main set raises the
// star level; any other just shows the count.
StarWidget MakeStarCell(bool main, const std::string& starTemplate = "") {
    engine::SceneObject& object = engine::SceneObject::Create("StarCell");
    // The flag, the template and the references are all set before the object is switched on, so
    // the first enable sees them complete.
    object.SetActive(false);
    auto& cell = object.AddComponent<StarCell>();
    cell.isMainPanel = main;
    cell.starSpritePref = starTemplate;
    engine::Image& fill = HudTest::MakeBarFor(object);
    cell.fill.Reset(&fill);
    cell.txt_star.Reset(&HudTest::MakeTextFor(object, "Count"));
    cell.txt_level.Reset(&HudTest::MakeTextFor(object, "Level"));
    object.SetActive(true);
    return {&cell, &fill};
}

}  // namespace

TEST_F(HudTest, TheHudsStarCellRaisesTheStarLevelOneLevelPerFill) {
    // The first number of each row is the running star total for that level. Level 1 therefore
    // ends at 10 and level 2 at 25, a span of 15.
    Config::EXP().experienceData = {{0, 0, {}}, {10, 0, {}}, {25, 0, {}}};
    StarWidget w = MakeStarCell(true);
    // Only the address of key matters; it identifies the listener when it is removed.
    int rises = 0, key = 0;
    StarSystem::onLevelChanged().Add(&key, [&] { ++rises; });
    EXPECT_EQ(w.cell->txt_star->text, "0/10");

    StarSystem::AddStar(12);  // twelve stars land 0.1 s apart, then the bar fills
    Run(2.5f);
    EXPECT_EQ(StarSystem::CurLevel(), 2);
    EXPECT_EQ(w.cell->txt_level->text, "2");
    // 12 stars less the 10 of level 1 leave 2 of the 15 that level 2 needs.
    EXPECT_EQ(w.cell->txt_star->text, "2/15");
    EXPECT_NEAR(w.fill->FillAmount(), 2.0f / 15, 1e-4f);

    StarSystem::AddStar(18);  // 30: past both remaining rows
    Run(4.0f);
    EXPECT_EQ(StarSystem::CurLevel(), 3) << "the last level is the most";
    EXPECT_EQ(w.cell->txt_level->text, "3");
    EXPECT_FLOAT_EQ(w.fill->FillAmount(), 1) << "a full bar at the last level";
    // One rise from 1 to 2 and one from 2 to 3. The stars beyond 25 raise nothing more.
    EXPECT_EQ(rises, 2);
    // The listener refers to the local counter, so it must not outlast this test.
    StarSystem::onLevelChanged().Remove(&key);
}

TEST_F(HudTest, OtherStarCellsRaiseNothingAndFlyingStarsHoldTheLevelUntilTheyLand) {
    Config::EXP().experienceData = {{0, 0, {}}, {3, 0, {}}, {6, 0, {}}};
    StarWidget other = MakeStarCell(false);
    // Enough to complete level 1, yet with no main cell in the scene the level has to stay where
    // it is.
    StarSystem::AddStar(3);
    Run(1.0f);
    EXPECT_EQ(other.cell->txt_star->text, "3/3");
    EXPECT_EQ(StarSystem::CurLevel(), 1) << "only the HUD's widget raises the star level";

    StarWidget hud = MakeStarCell(true, "Prefabs/UIParticles/FlyingStar");
    StarSystem::AddStar(2);
    Run(0.5f);
    EXPECT_EQ(StarSystem::CurLevel(), 1) << "stars still flying";
    ASSERT_NE(engine::SceneObject::Find("Stars"), nullptr);
    // One flying star for each star added in this burst; the three from before are not among them.
    EXPECT_EQ(engine::SceneObject::Find("Stars")->ChildCount(), 2u);
    Run(2.5f);
    EXPECT_EQ(engine::SceneObject::Find("Stars"), nullptr) << "the burst's stars go together";
    EXPECT_EQ(StarSystem::CurLevel(), 2);
    // Five stars in all, less the 3 of level 1, out of the 3 that level 2 needs.
    EXPECT_EQ(hud.cell->txt_star->text, "2/3");
    EXPECT_FALSE(hud.cell->Busy());
}

TEST_F(HudTest, TheTakeOutButtonShowsWithItsEventAndRestsThreeSecondsAfterAClick) {
    engine::SceneObject& group = engine::SceneObject::Create("SkillButtons");
    // The group stays off until its button and both state images are bound, so that it is enabled
    // complete.
    group.SetActive(false);
    auto& skills = group.AddComponent<SkillBtnGroup>();
    engine::SceneObject& button = engine::SceneObject::Create("TakeOutCustomer", &group);
    auto& click = button.AddComponent<engine::Button>();
    engine::SceneObject& enabled = engine::SceneObject::Create("Enabled", &button);
    engine::SceneObject& disabled = engine::SceneObject::Create("Disabled", &button);
    // Hidden at the start, so the check after the event proves that the event showed it.
    button.SetActive(false);
    skills.takeOutCustomerObj.Reset(&button);
    skills.takeOutCustomer_btn.Reset(&click);
    skills.takeOutEnable_img.Reset(&enabled);
    skills.takeOutDisable_img.Reset(&disabled);
    group.SetActive(true);

    EventCenter::Invoke("OnTakeOutCustomerEnable", true);
    EXPECT_TRUE(button.ActiveSelf());
    EXPECT_TRUE(enabled.ActiveSelf());
    EXPECT_FALSE(disabled.ActiveSelf());
    // Click reports whether the click was taken, so the second call, in the same frame, shows that
    // the rest begins at once.
    EXPECT_TRUE(click.Click());
    EXPECT_FALSE(click.Click()) << "a second click within the rest is not taken";
    // 2.9 s and then 3.1 s after the click bracket the three seconds without depending on the
    // exact frame.
    Run(2.9f);
    EXPECT_FALSE(click.IsInteractable());
    Run(0.2f);
    EXPECT_TRUE(click.IsInteractable());
    EventCenter::Invoke("OnTakeOutCustomerBtnActive", false);
    EXPECT_FALSE(button.ActiveSelf());
}

namespace {

// The template must carry MainPanel on its root object, since the result is dereferenced directly.
// The scene owns the object, so callers only borrow it.
MainPanel& MakeHud() {
    engine::SceneObject& object = engine::Resources::Current().Instantiate("UI/MainPanel");
    return *object.TryGetComponent<MainPanel>();
}

}  // namespace

TEST_F(HudTest, TheHudShowsItsPartsByTheirRules) {
    // The settings and the level are written before the HUD is made, so its first look already
    // goes by them.
    auto& sundry = Config::SundryConfig();
    sundry.openUpgradePanelStarCount = 3;
    sundry.skillUpgradeCostMoney = true;
    sundry.needSkinSystem = false;
    PlayerPrefs::SetInt("GameLevel", 2);
    MainPanel& hud = MakeHud();
    app.Tick(0.02f);
    engine::CanvasGroup& group = *hud.btnCanvasGroup;
    EXPECT_FLOAT_EQ(group.alpha, 0) << "the first look counts stars only, whatever the level";
    EXPECT_FALSE(hud.currencyTokenCell->Owner().ActiveSelf()) << "skills cost cash: no token cell";
    EXPECT_FALSE(hud.btn_PlayerSkin->ActiveSelf());
    EXPECT_FALSE(hud.btn_DailyTask->ActiveSelf());
    EXPECT_FALSE(hud.btn_WorldMap->ActiveSelf());
    EXPECT_FALSE(hud.bonusBar->ActiveSelf());
    // The level is still 2 and there are no stars, so the level alone makes the group visible
    // here.
    hud.OnLoadingDone();
    EXPECT_FLOAT_EQ(group.alpha, 1) << "after a level load, any level but the first shows the group";

    PlayerPrefs::SetInt("GameLevel", 1);
    // Called directly to make the panel judge again at level 1, where only the star count can show
    // the group.
    hud.OnStarChange(0);
    EXPECT_FLOAT_EQ(group.alpha, 0);
    // Two stars are one short of the threshold of 3, and the next one reaches it exactly.
    StarSystem::AddStar(2);
    EXPECT_FLOAT_EQ(group.alpha, 0);
    StarSystem::AddStar(1);
    EXPECT_FLOAT_EQ(group.alpha, 1) << "opaque at the threshold itself";

    EventCenter::Invoke("OnSkinSystemUnlock");
    EXPECT_TRUE(hud.btn_PlayerSkin->ActiveSelf()) << "the event shows the button even with the feature off";
    EventCenter::Invoke("OnWorldMapUnlock");
    EventCenter::Invoke("OnDailyTaskUnlock");
    EXPECT_TRUE(hud.btn_WorldMap->ActiveSelf());
    EXPECT_TRUE(hud.btn_DailyTask->ActiveSelf());
}

// The shortcut buttons' dots on the shipped HUD follow the tree: a leaf lit below a button's path
// lights its dot a frame later (the game manager sums once per frame), and clearing it clears the dot.
TEST_F(HudTest, TheShortcutDotsLightAFrameAfterALeafBelowThemAndClear) {
    // Without this component nothing sums the tree, and the dots would never follow their leaves.
    engine::SceneObject::Create("GameManager").AddComponent<GameManager>();
    MainPanel& hud = MakeHud();
    // The world map button stays hidden until this event, so it is shown before its dot is tested.
    EventCenter::Invoke("OnWorldMapUnlock");
    app.Tick(0.02f);
    auto dot = [&](const char* button) -> engine::SceneObject& {
        engine::SceneObject* b = hud.Owner().FindChild(button);
        EXPECT_NE(b, nullptr) << button;
        return *b->FindChild("Reddot");
    };
    struct Case {
        const char* button;
        const char* leaf;
    };
    // The first leaf lies two steps below its root name and the others one, so a value has to
    // travel up more than a single level.
    for (Case c : {Case{"LeftButtons/UpgradeGroup/Btn_UpgradeUI", "UpgradeUI/Kitchen/10001"},
                   Case{"LeftButtons/UpgradeGroup/Btn_UpgradeTree", "UpgradeTree/Root"},
                   Case{"RightButtons/btn_WorldMap", "WorldMap/Restaurant2"}}) {
        SCOPED_TRACE(c.leaf);
        engine::SceneObject& shown = dot(c.button);
        EXPECT_FALSE(shown.ActiveSelf());
        ReddotMananger::Instance().ChangeValue(c.leaf, 1);
        EXPECT_FALSE(shown.ActiveSelf()) << "not in the frame the leaf changed";
        // Two frames leave room for the sum and for the dot that follows it, whichever of them
        // updates first in a frame.
        app.Tick(0.02f);
        app.Tick(0.02f);
        EXPECT_TRUE(shown.ActiveSelf());
        // The tree is reached through a shared instance, so going back to 0 also keeps this leaf
        // from affecting the next case.
        ReddotMananger::Instance().ChangeValue(c.leaf, 0);
        app.Tick(0.02f);
        app.Tick(0.02f);
        EXPECT_FALSE(shown.ActiveSelf()) << "cleared with its leaf";
    }
}
