// The skins as a player meets them, through the real boot: the first-run style choice, the skin feature
// opened by a build, the shop reached by the HUD's skin button, a cash purchase (clicked twice in one
// frame), a skin unlocked by videos, and the picked skin worn when the shop closes; then a restart on
// that save, which wears the same skin with the same bonus and shows no choice again.
#include <string>

#include "engine/core/SceneObject.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/progression/PlayerSkinManager.h"
#include "game/simulation/Player.h"
#include "game/stations/PlayerCarrier.h"
#include "game/ui/PlayerSkinChoosePanel.h"
#include "tests/support/HeadlessLevel.h"

using namespace engine;

namespace {

class PlayerSkinsRun : public HeadlessLevel {
protected:
    PlayerSkinsRun() : HeadlessLevel("skins") {}

    static std::string WornModel() {
        Player& player = ThePlayer();
        if (!player.skinParent || player.skinParent->ChildCount() == 0) return "";
        return player.skinParent->GetChild(0).Name();
    }
};

TEST_F(PlayerSkinsRun, AFirstRunChoiceThenAShopPurchaseIsWornAndKeptAcrossARestart) {
    {
        auto runner = Start(45, {"--input", RESTAURANT_SOURCE_DIR "/tests/data/inputs/player-skins.txt"});
        ASSERT_TRUE(RunUntil(*runner, 8, [] { return LevelStarted(); }));
        RunFor(*runner, 7.9);
        EXPECT_NE(SceneObject::FindObjectOfType<PlayerSkinChoosePanel>(), nullptr) << "an empty save shows the style choice";
        EXPECT_EQ(WornModel(), "Model") << "no skin model is put on before the choice";
        RunFor(*runner, 8.2);
        EXPECT_EQ(SceneObject::FindObjectOfType<PlayerSkinChoosePanel>(), nullptr) << "the choice went away";
        EXPECT_EQ(WornModel(), "Style2");
        EXPECT_EQ(PlayerSkinManager::CurrentPlayerSkinName(), PlayerSkinName::Style2);
        EXPECT_TRUE(PlayerSkinManager::IsChooseSkinDone());

        RunFor(*runner, 19.5);
        EXPECT_TRUE(PlayerSkinManager::IsUnlock()) << "building table 1161 opens the skins";
        RunFor(*runner, 21.45);
        const double cashBefore = Data::Currency().Cash();
        RunFor(*runner, 21.55);
        EXPECT_DOUBLE_EQ(Data::Currency().Cash(), cashBefore - 300) << "two clicks in one frame buy once";
        EXPECT_DOUBLE_EQ(PlayerSkinManager::TotalSkinCashSpend(), 300);
        const int baseCapacity = ThePlayer().playerCapacity.BaseValue();

        const Json report = Finish(*runner);
        const Json& skin = report["progression"]["skin"];
        EXPECT_EQ(skin["worn"], "Style3") << report.dump(1);
        EXPECT_EQ(skin["owned"], Json({"Style1", "Style2", "Style3", "Style4"}));
        EXPECT_EQ(skin["chosen"], true);
        EXPECT_DOUBLE_EQ(skin["cashSpend"].get<double>(), 300);
        EXPECT_EQ(WornModel(), "Style3");
        EXPECT_EQ(ThePlayer().playerCapacity.FinalValue(), baseCapacity + 1) << "the worn skin's capacity bonus";
        EXPECT_EQ(ThePlayer().FrontCarrier->maxCapacity, baseCapacity + 1);
    }
    {
        auto runner = Start(6);
        ASSERT_TRUE(RunUntil(*runner, 6, [] { return LevelStarted(); }));
        RunFor(*runner, 3);
        EXPECT_EQ(SceneObject::FindObjectOfType<PlayerSkinChoosePanel>(), nullptr) << "the choice is made for good";
        EXPECT_EQ(WornModel(), "Style3");
        EXPECT_EQ(ThePlayer().playerCapacity.FinalValue(), ThePlayer().playerCapacity.BaseValue() + 1);
        const Json report = Finish(*runner);
        EXPECT_EQ(report["progression"]["skin"]["worn"], "Style3");
        EXPECT_EQ(report["progression"]["skin"]["owned"], Json({"Style1", "Style2", "Style3", "Style4"}));
    }
}

}  // namespace
