#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/config/Config.h"
#include "game/config/ExperienceConfig.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/GameDataModel.h"
#include "game/framework/Managers.h"
#include "game/framework/UIManager.h"
#include "game/progression/StarSystem.h"
#include "game/simulation/TakeOutCustomer.h"
#include "game/ui/AddExpLevel_RV_UI.h"
#include "tests/support/HeadlessLevel.h"

using namespace engine;

namespace {

class RewardDialogRun : public HeadlessLevel {
protected:
    RewardDialogRun() : HeadlessLevel("reward-dialog") {}

    std::filesystem::path Script(const std::string& text) {
        auto file = dir_ / "levelup.txt";
        std::ofstream(file) << text;
        return file;
    }
};

}  // namespace

// A level-up opens the new-level dialog, which holds the player while the joystick is pushed; the
// claim pays the level's cash, closes it and lets the player walk.
TEST_F(RewardDialogRun, TheLevelUpDialogHoldsThePlayerUntilItsClaimIsClicked) {
    auto script = Script("0 call tutorial 0\n8 call levelup 2\n9 move 0 1\n12 click btn_Get\n14 release\n");
    auto runner = Start(15, {"--input", script.string()});
    RunFor(*runner, 8.5);
    ASSERT_TRUE(LevelStarted());
    UIManager& ui = Managers::UI();
    ASSERT_TRUE(ui.IsListedOpen("NewLevelPanel"));
    const double cashBefore = Data::Currency().Cash();
    const double reward = StarSystem::GetLevelConfig(2).MoneyReward();

    RunFor(*runner, 9.5);
    const Vec3 held = ThePlayer().Position();
    RunFor(*runner, 11.9);
    EXPECT_LT(Vec3::Distance(ThePlayer().Position(), held), 0.01f) << "the joystick is ignored behind the dialog";
    EXPECT_TRUE(ui.TryGetLoaded("NewLevelPanel")->IsShow());

    RunFor(*runner, 12.2);
    EXPECT_FALSE(ui.TryGetLoaded("NewLevelPanel")->IsShow()) << "the claim closed it";
    EXPECT_DOUBLE_EQ(Data::Currency().Cash() - cashBefore, reward);
    const Vec3 released = ThePlayer().Position();
    RunFor(*runner, 13.9);
    EXPECT_GT(Vec3::Distance(ThePlayer().Position(), released), 1.0f) << "the player walks again";
    EXPECT_EQ(StarSystem::CurLevel(), 2);
    EXPECT_TRUE(Data::Game().GameData().notGetRewardLevelQueue.empty()) << "the claimed level left the queue";
    runner->Finish();
}

// On the kitchen road, once the first take-away customer has been served and left, the HUD's
// take-away button offers to call the next one now; the video brings it at once
// instead of after its wait.
TEST_F(RewardDialogRun, TheTakeAwayButtonsVideoOfferBringsTheNextCustomerNow) {
    std::ifstream road(RESTAURANT_SOURCE_DIR "/tests/data/inputs/kitchen-road.txt");
    std::vector<std::string> lines;
    double claim = -1;
    for (std::string line; std::getline(road, line);) {
        if (line.empty() || line[0] == '#') continue;
        lines.push_back(line);
        if (claim < 0 && line.find(" click generalGet_Btn") != std::string::npos) claim = std::stod(line);
    }
    ASSERT_GT(claim, 0) << "the road claims a take-away order";
    // The road up to its first take-away claim, then the offer.
    std::string text;
    for (const std::string& line : lines)
        if (std::stod(line) < claim + 1) text += line + "\n";
    const double offer = claim + 9;
    char clicks[128];
    std::snprintf(clicks, sizeof clicks, "%.3f click takeOutCustomer_btn\n%.3f click btn_rv\n", offer, offer + 1);
    auto script = Script(text + clicks);
    auto runner = Start(claim + 60, {"--input", script.string()});
    RunFor(*runner, offer - 0.5);
    TakeOutCustomer* customer = TakeOutCustomer::Instance();
    ASSERT_NE(customer, nullptr);
    ASSERT_FALSE(customer->canReceiveFood) << "served and gone";
    const int waiting = customer->waitForEnterTimer;
    EXPECT_GT(waiting, 30) << "the next customer is still far off";
    UIManager& ui = Managers::UI();

    RunFor(*runner, offer + 0.5);
    ASSERT_TRUE(ui.IsListedOpen("TakeOutCustomerRVPanel")) << "the click opened the offer";
    // The video plays five seconds with the game paused, then grants.
    ASSERT_TRUE(RunUntil(*runner, offer + 10, [&] { return !ui.IsListedOpen("TakeOutCustomerRVPanel"); }))
        << "the video closed it";
    EXPECT_TRUE(RunUntil(*runner, offer + 10 + waiting - 10, [&] { return customer->canReceiveFood; }))
        << "the customer came before its wait was over";
    runner->Finish();
}

// The HUD's experience button, pressed by name as a player taps it: no tickets, so a video; the
// button takes no second press while the video plays, and the cooldown starts with its answer.
TEST_F(RewardDialogRun, TheHudsExperienceButtonStartsItsCooldownWhenItsVideoAnswers) {
    auto script = Script("0 call tutorial 0\n8 click AddExpLevel_RV\n9 click AddExpLevel_RV\n");
    auto runner = Start(25, {"--input", script.string()});
    RunFor(*runner, 7.9);
    ASSERT_TRUE(LevelStarted());
    auto* widget = Managers::UI().MainPanel()->Owner().TryGetComponentInChildren<AddExpLevel_RV_UI>();
    ASSERT_NE(widget, nullptr);
    ASSERT_EQ(Data::Currency().TicketCount(), 0);
    EXPECT_TRUE(widget->btn_RV->button->IsInteractable());

    RunFor(*runner, 8.5);
    EXPECT_TRUE(widget->btn_RV->IsRequesting()) << "the video was asked for";
    EXPECT_FLOAT_EQ(widget->currentCooldown, 0.0f);
    ASSERT_TRUE(RunUntil(*runner, 20, [&] { return widget->currentCooldown > 0; })) << "the video's answer grants";
    EXPECT_FALSE(widget->btn_RV->button->IsInteractable());
    EXPECT_TRUE(widget->disableObj->ActiveSelf());
    runner->Finish();
}
