// The zones' delayed calls and machines' routines in the shipped first level, left pending while their
// zone is cleared or their level unloaded: each finds its zone, machine or level object gone or done
// and does nothing more (run these under the sanitizer build too).
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Sinks.h"
#include "engine/ui/EventSystem.h"
#include "game/areaclean/AreaMoneyCreator.h"
#include "game/areaclean/CleanPoolMachine.h"
#include "game/areaclean/GrassArea.h"
#include "game/areaclean/InLoopGrassManager.h"
#include "game/areaclean/OriginalAreaCleanManager.h"
#include "game/areaclean/PoolArea.h"
#include "game/areaclean/PoolTrashArea.h"
#include "game/areaclean/QuadtreeContainer.h"
#include "game/areaclean/TrashArea.h"
#include "game/areaclean/TrashCollector.h"
#include "game/areaclean/ZoneStats.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/LevelLoading.h"
#include "game/framework/Managers.h"
#include "game/framework/UIManager.h"
#include "game/progression/BuildableObject.h"
#include "game/progression/Investor.h"
#include "game/progression/InvestorZone.h"
#include "game/progression/RestaurantManager.h"
#include "game/tutorial/Tutorial.h"
#include "tests/scenarios/ZoneLevel.h"

namespace {

using RestaurantSystem::Restaurant;

class ZoneHandles : public ZoneLevel {
protected:
    ZoneHandles() : ZoneLevel("zone-handles") { engine::Log::AddSink(log); }
    ~ZoneHandles() override { engine::Log::RemoveSink(log); }

    // The first level with its tutorial off, a second after it started.
    std::unique_ptr<restaurant::Runner> StartLevel1() {
        auto runner = Start(600);
        Tutorial::SetLevelTutorialEnabled(false);
        EXPECT_TRUE(RunUntil(*runner, 60, [] { return LevelStarted(); }));
        PlayerBot(*runner).Wait(1);
        return runner;
    }
    static bool DialogOpen(const char* name) {
        UIManager* ui = Managers::TryUI();
        return ui && ui->IsListedOpen(name);
    }
    static bool LevelLoaded(const char* name) { return engine::Application::Current().Scenes().FindLoaded(name) != nullptr; }
    bool Logged(const std::string& part) const {
        for (const auto& text : log->Texts())
            if (text.find(part) != std::string::npos) return true;
        return false;
    }

    std::shared_ptr<engine::MemorySink> log = std::make_shared<engine::MemorySink>();
};

TEST_F(ZoneHandles, CallsPendingWhenTheirZoneIsClearedFindItCleanAndStop) {
    auto runner = StartLevel1();
    PlayerBot bot(*runner);
    GrassArea& lawn = *Lawn();
    PoolTrashArea& yard = *Yard();
    TrashArea& trash = *yard.trashInteractionArea;
    lawn.Initialize();
    lawn.StartArea();
    yard.Initialize();
    yard.StartArea();
    ASSERT_GT(ObjectsLeft("Zone_Area2"), 3u);

    // Pending: the lawn's instant-clear offer (1 s), a money burst of the lawn (3 s) and three bags
    // on their way to the vacuum.
    lawn.PopClearGrassRV();
    lawn.Owner().GetComponent<AreaMoneyCreator>().CreateMoneyBurstCollector({-4, 0, 20});
    TrashCollector& vacuum = *engine::SceneObject::FindObjectOfType<TrashCollector>();
    QuadtreeContainer& bags = *trash.Container();
    int pulled = 0;
    for (engine::SceneObject* bag : bags.Query(bags.Bounds())) {
        if (pulled++ == 3) break;
        trash.RemoveGrass(*bag);
        vacuum.RemoveClearedItem(*bag);
    }
    const double cash = Data::Currency().Cash();
    const int cleared = ZoneStats::Current().zonesCleared;

    lawn.CleanArea();
    trash.CleanArea();
    trash.isClean = true;
    bot.Wait(4);
    EXPECT_FALSE(DialogOpen("CutCurrentGroundGrassPanel")) << "no offer for a zone cleared meanwhile";
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), cash + 20) << "the untouched burst was collected, once";
    EXPECT_EQ(ObjectsLeft("Zone_Area1"), 0u);
    EXPECT_EQ(ObjectsLeft("Zone_Area2"), 0u) << "the pulled bags and the rest are gone, each once";
    EXPECT_EQ(ZoneStats::Current().zonesCleared, cleared + 2);
    EXPECT_FALSE(Logged("Routine failed"));
}

TEST_F(ZoneHandles, CallsPendingWhenTheLevelIsUnloadedEndWithItAndTheInvestorComesAgain) {
    auto runner = StartLevel1();
    PlayerBot bot(*runner);
    // Area2's lock opens once Area1's zone is paid; where it binds open at a start, a visit that began
    // and never paid is replayed there.
    Spot(1182)->Owner().GetComponent<InvestorZone>().Unlock();
    ASSERT_TRUE(WaitFor(*runner, 20, [] { return DialogOpen("InvestorPanel"); })) << "the investor arrived and speaks";

    // Pending with the investor's dialog open: the camera's aim at him, the lawn's offer and a burst,
    // the pool machine's start, the mowing bot's fading and countdown, the reveal of Area1's tables.
    GrassArea& lawn = *Lawn();
    lawn.Initialize();
    lawn.StartArea();
    lawn.PopClearGrassRV();
    lawn.Owner().GetComponent<AreaMoneyCreator>().CreateMoneyBurstCollector({-4, 0, 20});
    Yard()->poolInteractionArea->cleanPoolMachine->InitCleanPool();
    InLoopGrassManager& grass = *InLoopGrassManager::Instance();
    grass.grassGrowValue = 1;
    grass.ActiveAI(true);
    lawn.CleanArea();
    const double cash = Data::Currency().Cash();
    const int botSeconds = InLoopGrassManager::CutMachineTimerData();
    const int gifts = ZoneStats::Current().investorGifts;

    BuildableObject& area1 = *Spot(1181);
    area1.buildLevel = 1;
    area1.SaveData();
    ASSERT_TRUE(LevelLoading::Instance()->StartLoadLevel(Restaurant::Restaurant2));
    ASSERT_TRUE(WaitFor(*runner, 30, [] { return LevelLoaded("LEVEL_2") && !LevelLoading::Instance()->IsLoading(); }));
    bot.Wait(8);
    EXPECT_FALSE(LevelLoaded("LEVEL_1"));
    EXPECT_FALSE(DialogOpen("InvestorPanel")) << "closed with its level";
    EXPECT_FALSE(DialogOpen("CutCurrentGroundGrassPanel"));
    EXPECT_EQ(ZoneStats::Current().investorGifts, gifts) << "no gift from an investor whose level is gone";
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), cash) << "nor the lawn's burst";
    EXPECT_NEAR(InLoopGrassManager::CutMachineTimerData(), botSeconds, 1) << "the bot's countdown stopped with its level";
    EXPECT_FALSE(Logged("Routine failed"));

    // Back in the first level, whose Area1 zone counts as paid, the visit that never paid comes again,
    // and pays once.
    ASSERT_TRUE(LevelLoading::Instance()->StartLoadLevel(Restaurant::Restaurant1));
    ASSERT_TRUE(WaitFor(*runner, 40, [] { return DialogOpen("InvestorPanel"); })) << "the pending visit is replayed";
    auto& events = runner->App().GetOrAddService<engine::EventSystem>();
    ASSERT_TRUE(WaitFor(*runner, 30, [&] {
        events.ClickButtonNamed("btn_next");
        return !DialogOpen("InvestorPanel");
    }));
    bot.Wait(1);
    EXPECT_EQ(ZoneStats::Current().investorGifts, gifts + 1);
    InvestorZone& again = Spot(1182)->Owner().GetComponent<InvestorZone>();
    EXPECT_FALSE(again.InvestorVisitPending());
    EXPECT_TRUE(again.costLabel->ActiveSelf());
    EXPECT_FALSE(Logged("Routine failed"));
}

}  // namespace
