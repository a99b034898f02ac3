// The first restaurant's skills played through the shipped game from an empty save: the HUD's upgrade
// button, the skill dialog's cash button, the experience video and the level-up skill offer, then a
// restart on that save, which shows the same levels and applies them to the player again.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/SceneObject.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/Managers.h"
#include "game/framework/PlayerPrefs.h"
#include "game/framework/UIManager.h"
#include "game/progression/ExperienceSystem.h"
#include "game/progression/SkillSelect.h"
#include "game/simulation/Player.h"
#include "game/ui/Btn_UpgradeUI.h"
#include "game/ui/ReddotMananger.h"
#include "tests/support/HeadlessLevel.h"

using engine::Json;
using SkillSelectSystem::SkillName;
using SkillSelectSystem::SkillSelectManager;

namespace {

class SkillsRun : public HeadlessLevel {
protected:
    SkillsRun() : HeadlessLevel("skills") {}

    std::string Script(const std::string& name, const std::string& text) {
        const auto file = dir_ / name;
        std::ofstream(file) << text;
        return file.string();
    }
    static int Level(SkillName name) { return SkillSelectManager::GetSkillCurrentData(name).Level; }
    // The player's pick-up time with the skills applied, as a share of its base.
    static float PickUpShare() {
        Player& p = ThePlayer();
        return p.fillingTime.FinalValue() / p.fillingTime.BaseValue();
    }
};

const char* kScript = RESTAURANT_SOURCE_DIR "/tests/data/inputs/skills.txt";

}  // namespace

TEST_F(SkillsRun, BoughtAndPickedSkillsCountAndHoldAcrossARestart) {
    Json first;
    float share = 0;
    {
        auto runner = Start(22, {"--input", kScript});
        first = Finish(*runner);
        EXPECT_EQ(Level(SkillName::玩家搬运速度), 2) << "two cash purchases in the dialog";
        EXPECT_EQ(Level(SkillName::玩家回收垃圾价格), 1) << "the first card of the offer";
        EXPECT_EQ(SkillExpSystem::ExperienceSystem::CurrentLevel(), 2);
        EXPECT_EQ(SkillSelectManager::TotalSkillLevelUpCount(), 3);
        EXPECT_EQ(SkillSelectManager::TotalSkillCashSpend(), 100 + 250);
    }
    const Json expected = Json::parse(R"({"expLevel":2,"skillLevels":{"NULL":{"玩家回收垃圾价格":1,"玩家搬运速度":2}}})");
    EXPECT_EQ(first["progression"]["skillLevels"], expected["skillLevels"]) << first.dump();
    EXPECT_EQ(first["progression"]["expLevel"], 2);
    EXPECT_EQ(first["wallet"]["cash"], 5000 - 100 - 250) << first["wallet"].dump();

    // A restart: the level's objects start bare and the level start applies the saved levels again.
    auto runner = Start(5, {"--input", Script("idle.txt", "")});
    RunFor(*runner, 3);
    ASSERT_TRUE(LevelStarted());
    share = PickUpShare();
    EXPECT_FLOAT_EQ(share, 0.9f) << "pick-up speed level 2 takes 10% off";
    const Json again = Finish(*runner);
    EXPECT_EQ(again["progression"], first["progression"]);
    EXPECT_EQ(again["hud"]["level"], 2) << "the experience cell shows the saved level";
}

// Two presses of the cash button in one frame when the wallet covers one level: one level is bought,
// the second press is refused whole, and the wallet is saved with the purchase.
TEST_F(SkillsRun, TwoPressesInOneFrameBuyOnceWhenTheWalletCoversOne) {
    auto runner = Start(7, {"--input", Script("twice.txt", "# Test shortcut: cash for one level.\n2.0 call cash 150\n"
                                                           "3.0 click Btn_UpgradeUI\n4.0 click Button_Money\n4.0 click Button_Money\n")});
    // Before the purchase the first rows are affordable: their dots climb to the HUD's upgrade button.
    RunFor(*runner, 3.8);
    EXPECT_GT(ReddotMananger::Instance().GetTreeNode("UpgradeUI").Value(), 0);
    Btn_UpgradeUI& hudButton = *engine::SceneObject::FindObjectOfType<Btn_UpgradeUI>();
    ASSERT_TRUE(hudButton.reddot && hudButton.reddot->reddotUI);
    EXPECT_TRUE(hudButton.reddot->reddotUI->ActiveSelf()) << "the HUD's dot shows an affordable skill";

    RunFor(*runner, 4.5);
    EXPECT_EQ(Level(SkillName::玩家搬运速度), 1);
    EXPECT_EQ(Data::Currency().Cash(), 50);
    EXPECT_EQ(SkillSelectManager::TotalSkillCashSpend(), 100);
    // The row's and the HUD's red dots: the next level (250) is out of reach.
    EXPECT_EQ(ReddotMananger::Instance().GetTreeNode("UpgradeUI/Player/玩家搬运速度").Value(), 0);
    EXPECT_EQ(std::stod(PlayerPrefs::GetString("CASH_KEY", "-1")), 50) << "the wallet is saved with the purchase";
    Finish(*runner);
}

// In the second restaurant the skill dialog, loaded with the first, fills a fourth page (the kitchen)
// that the first left out: its row follows the wallet like the others, and its dot climbs to the tab.
TEST_F(SkillsRun, APageTheFirstRestaurantLeftOutFollowsTheWalletInTheSecond) {
    // Test shortcuts: the stars that open the second restaurant, the travel, then cash.
    auto runner = Start(16, {"--input", Script("second.txt", "0 call tutorial 0\n6 call stars 30\n7 call restaurant 2\n12 call cash 5000\n")});
    RunFor(*runner, 14);
    ASSERT_EQ(SkillSelectManager::GetSkillGroupConfig().allGroupConfigs.size(), 4u) << "the second restaurant's groups";
    EXPECT_EQ(ReddotMananger::Instance().GetTreeNode("UpgradeUI/Cookers/厨师制作速度").Value(), 1);
    EXPECT_EQ(ReddotMananger::Instance().GetTreeNode("UpgradeUI/Cookers").Value(), 1);
    Finish(*runner);
}
