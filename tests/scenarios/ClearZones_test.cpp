// From an empty save in the first level: the player builds the start area up to four stars, the
// investor of Area1 pays his gift, the player buys Area1's zone, mows it by hand and Area1's tables
// appear; floor grass grows until customers are refused a seat, and the player mows it with the hand
// mower the bot hands over. A restart on that save keeps everything open without replaying it.
#include <string>

#include "engine/core/SceneObject.h"
#include "game/areaclean/GrassArea.h"
#include "game/areaclean/InLoopGrassManager.h"
#include "game/areaclean/OriginalAreaCleanManager.h"
#include "game/areaclean/ZoneStats.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/progression/BuildableObject.h"
#include "game/progression/Investor.h"
#include "game/progression/InvestorZone.h"
#include "game/tutorial/Tutorial.h"
#include "game/ui/InvestorPanel.h"
#include "tests/support/HeadlessLevel.h"

namespace {

class ClearZones : public HeadlessLevel {
protected:
    ClearZones() : HeadlessLevel("zones") {}

    static BuildableObject* Spot(int id) {
        for (BuildableObject* spot : engine::SceneObject::FindObjectsOfType<BuildableObject>(true))
            if (spot->BuildID == id) return spot;
        return nullptr;
    }
    // Walks onto the spot's cost label and stands there until it is built.
    static bool Build(PlayerBot& bot, int id) {
        BuildableObject* spot = Spot(id);
        if (!spot) return false;
        const engine::SceneObject& label = spot->costLabel ? spot->costLabel->Owner() : spot->Owner();
        const engine::Vec3 p = label.GetTransform().Position();
        for (int attempt = 0; attempt < 6 && spot->buildLevel < 1; ++attempt) {
            bot.WalkTo(p.x, p.z, 0.3f, 20);
            bot.Wait(6, [&] { return spot->buildLevel >= 1; });
        }
        return spot->buildLevel >= 1;
    }
    // Presses the investor dialog's button whenever it shows.
    static void PressInvestorButton() {
        for (InvestorPanel* panel : engine::SceneObject::FindObjectsOfType<InvestorPanel>())
            if (panel->getBtn && panel->getBtn->Owner().ActiveInHierarchy()) panel->OnGetBtnClick();
    }
    // Walks rows over a rectangle of the ground.
    static void Sweep(PlayerBot& bot, float x0, float x1, float z0, float z1, float rowStep, std::function<bool()> done) {
        bool east = true;
        for (float z = z0; z <= z1 && !done(); z += rowStep, east = !east) {
            bot.WalkTo(east ? x0 : x1, z, 0.4f, 15);
            bot.WalkTo(east ? x1 : x0, z, 0.4f, 15);
        }
    }
};

TEST_F(ClearZones, TheLevelOpensAreaByAreaAndARestartKeepsItOpen) {
    {
        auto runner = Start(1800);
        // The bot builds in its own order, not the first level's tutorial's.
        Tutorial::SetLevelTutorialEnabled(false);
        ASSERT_TRUE(RunUntil(*runner, 60, [] { return LevelStarted(); }));
        PlayerBot bot(*runner);
        bot.onStep = [] { PressInvestorButton(); };
        Data::Currency().AddCash(2000, "", "");
        for (int id : {1131, 1161, 1163, 1153}) ASSERT_TRUE(Build(bot, id)) << "spot " << id;
        ZoneStats& stats = ZoneStats::Current();
        ASSERT_TRUE(bot.Wait(60, [&] { return stats.investorGifts == 1; })) << "the investor of Area1 pays his gift";

        GrassArea* lawn = dynamic_cast<GrassArea*>(OriginalAreaCleanManager::Instance()->GetArea(Area::Area1));
        ASSERT_NE(lawn, nullptr);
        EXPECT_FALSE(lawn->IsInitialize());
        engine::SceneObject* tables = engine::SceneObject::Find("SceneProps")->FindChild("Area1/Area1Tables");
        ASSERT_NE(tables, nullptr);
        EXPECT_FALSE(tables->ActiveSelf()) << "Area1's spots stay hidden until its zone clears";
        ASSERT_TRUE(Build(bot, 1181));
        EXPECT_TRUE(lawn->IsInitialize());

        const double cashBefore = Data::Currency().Cash();
        for (int pass = 0; pass < 3 && !lawn->IsClean(); ++pass)
            Sweep(bot, -13.5f, 13.5f, 15.5f, 24.5f, 2, [&] { return lawn->IsClean(); });
        ASSERT_TRUE(lawn->IsClean());
        bot.Wait(5);
        EXPECT_GT(Data::Currency().Cash(), cashBefore) << "the zone paid its bursts";
        EXPECT_EQ(stats.zonesCleared, 1);
        EXPECT_TRUE(tables->ActiveSelf());

        InLoopGrassManager* grass = InLoopGrassManager::Instance();
        ASSERT_NE(grass, nullptr);
        EXPECT_TRUE(grass->EnableGrowGrass);
        ASSERT_TRUE(bot.Wait(900, [&] { return grass->grassNeedCut && stats.muchGrassRefusals > 0; }));
        bot.WalkTo(13, -6, 0.5f, 30);
        ASSERT_TRUE(bot.Wait(5, [&] { return grass->isManuallyCutGrass; })) << "the bot hands over the hand mower";
        for (int pass = 0; pass < 3 && grass->grassNeedCut; ++pass)
            Sweep(bot, -13.5f, 13.5f, -9, 13, 2, [&] { return !grass->grassNeedCut; });
        EXPECT_FALSE(grass->grassNeedCut);
        EXPECT_EQ(stats.grassCut, 1);

        engine::Json report = Finish(*runner);
        EXPECT_EQ(report["zonesCleared"], 1);
        EXPECT_EQ(report["investorGifts"], 1);
        EXPECT_EQ(report["grassCut"], 1);
        EXPECT_GT(report["muchGrassRefusals"].get<int>(), 0);
    }
    {
        auto runner = Start(20);
        Tutorial::SetLevelTutorialEnabled(false);
        ASSERT_TRUE(RunUntil(*runner, 60, [] { return LevelStarted(); }));
        PlayerBot bot(*runner);
        bot.Wait(3);
        auto* lawn = OriginalAreaCleanManager::Instance()->GetArea(Area::Area1);
        EXPECT_TRUE(lawn->IsClean());
        EXPECT_TRUE(engine::SceneObject::Find("SceneProps")->FindChild("Area1/Area1Tables")->ActiveSelf());
        EXPECT_TRUE(Spot(1181)->GetComponent<InvestorZone>().IsUnlocked());
        EXPECT_EQ(engine::SceneObject::Find("Zones")->FindChild("Zone_Area1/Objects")->ChildCount(), 0u) << "nothing regrown";
        engine::Json report = Finish(*runner);
        EXPECT_EQ(report["investorGifts"], 0) << "no investor replayed";
        EXPECT_EQ(report["zonesCleared"], 0);
    }
}

}  // namespace
