#include <string>

#include "engine/core/SceneObject.h"
#include "game/config/Config.h"
#include "game/config/ExperienceConfig.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/GameDataModel.h"
#include "game/framework/Managers.h"
#include "game/framework/UIManager.h"
#include "game/progression/StarSystem.h"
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
