#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/areaclean/InLoopGrassManager.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/VantoUtility.h"
#include "game/framework/Managers.h"
#include "game/framework/UIManager.h"
#include "game/config/ExperienceConfig.h"
#include "game/progression/StarSystem.h"
#include "game/progression/BuildableObject.h"
#include "game/simulation/CustomerComponents.h"
#include "game/simulation/CustomerManager.h"
#include "game/simulation/Customer_EatIn.h"
#include "game/simulation/LinkComponents.h"
#include "game/simulation/RoadStats.h"
#include "game/stations/Counter_Marvok.h"
#include "game/ui/NewLevelPanel.h"
#include "game/tutorial/Tutorial.h"
#include "tests/support/HeadlessLevel.h"
#include "tests/support/TutorialPlayer.h"

using namespace engine;
using Project::GamePlay::RoadStats;
using State = EatInSystem::Customer_EatInState;

namespace {

constexpr double StartingCash = 120;

class WholeRoad : public HeadlessLevel {
protected:
    WholeRoad() : HeadlessLevel("road") {}

    static std::vector<EatInSystem::Customer_EatIn*> LiveCustomers() {
        std::vector<EatInSystem::Customer_EatIn*> out;
        ecs::World& world = EcsWorld();
        for (auto* c : SceneObject::FindObjectsOfType<EatInSystem::Customer_EatIn>()) {
            const int e = c->EntityId();
            if (e < 0 || !world.Has<Project::GamePlay::Ecs::CustomerState>(e)) continue;
            if (world.Get<Project::GamePlay::Ecs::CustomerState>(e).state != State::None) out.push_back(c);
        }
        return out;
    }
    static State StateOf(const EatInSystem::Customer_EatIn& c) {
        return EcsWorld().Get<Project::GamePlay::Ecs::CustomerState>(c.EntityId()).state;
    }
    // Cash the player has put into build spots so far, from each spot's level and remaining cost.
    static double SpentOnBuilds() {
        double spent = 0;
        for (BuildableObject* spot : SceneObject::FindObjectsOfType<BuildableObject>(true)) {
            if (!spot->BuildConfig()) continue;
            for (int level = 0; level < spot->buildLevel; ++level) spent += spot->GetCost(level);
            if (!spot->IsLevelMax()) spent += spot->GetCost(spot->buildLevel) - spot->cost;
        }
        return spent;
    }
    static double CounterCash() {
        double earned = 0;
        for (Counter_Marvok* counter : SceneObject::FindObjectsOfType<Counter_Marvok>(true)) earned += counter->cashEarned;
        return earned;
    }
    // The cash rewards of the star levels reached, each claimed in the level-up dialog.
    static double LevelRewards() {
        double rewards = 0;
        for (int level = 2; level <= StarSystem::CurLevel(); ++level) rewards += StarSystem::GetLevelConfig(level).MoneyReward();
        return rewards;
    }
    // Claims an open level-up dialog as the player does.
    static void ClaimLevelUp() {
        UIManager* ui = Managers::TryUI();
        auto* panel = ui ? dynamic_cast<NewLevelPanel*>(ui->TryGetLoaded("NewLevelPanel")) : nullptr;
        if (panel && panel->IsShow() && panel->btn_Get) panel->btn_Get->Click();
    }
    static int SpotLevel(const char* path) {
        SceneObject* spot = SceneObject::Find("SceneProps")->FindChild(path);
        return spot ? spot->GetComponent<BuildableObject>().buildLevel : -1;
    }

    static bool GrassNeedsCutting() {
        const InLoopGrassManager* grass = InLoopGrassManager::Instance();
        return grass && grass->grassNeedCut;
    }
    // Fails when a customer waits for a chair longer than a second while a clean chair it may take
    // stands free (no chair is free while the floor grass refuses seats). Looks five times a second.
    void WatchSeating(double now) {
        if (now < nextLook_) return;
        nextLook_ = now + 0.2;
        for (EatInSystem::Customer_EatIn* c : LiveCustomers()) {
            const int e = c->EntityId();
            Area area{};
            const bool free = StateOf(*c) == State::WaitForCleanChair && !GrassNeedsCutting() &&
                              CustomerManager::GetAvailableCleanChair(&c->canSitAreas, area) != nullptr;
            if (!free) {
                waitingSince_.erase(e);
                continue;
            }
            auto [it, fresh] = waitingSince_.try_emplace(e, now);
            if (!fresh && now - it->second > 1.0) {
                ADD_FAILURE() << "a customer waited " << now - it->second << " s at " << now << " s with a clean chair free";
                waitingSince_.erase(it);
            }
        }
    }

    std::map<int, double> waitingSince_;
    double nextLook_ = 0;
};

}  // namespace

// Ten minutes of the scripted road from an empty save: the counter and two tables are built, customers
// queue, take food, sit, eat, leave trash and go; the player wipes tables, sinks the trash and is paid.
TEST_F(WholeRoad, TheScriptRunsTheWholeRoadForTenMinutes) {
    auto runner = Start(640, {"--input", RESTAURANT_SOURCE_DIR "/tests/data/inputs/whole-road.txt"});
    ASSERT_TRUE(RunUntil(*runner, 8, LevelStarted));
    RunUntil(*runner, 640, [&] {
        WatchSeating(runner->App().GetTime().time);
        return false;
    });
    EXPECT_EQ(SpotLevel("StartArea/Build_1131"), 1);
    EXPECT_EQ(SpotLevel("StartArea/Build_1161"), 1);
    EXPECT_EQ(SpotLevel("StartArea/Build_1163"), 1) << "the second table is paid off from earnings";
    const double cash = Data::Currency().Cash();
    const RoadStats& stats = RoadStats::Current();
    EXPECT_DOUBLE_EQ(cash, StartingCash + CounterCash() + stats.trashSunk * ThePlayer().RecycleTrashMoney() + LevelRewards() -
                               SpentOnBuilds());

    Json report = Finish(*runner);
    EXPECT_GE(report["customersServed"].get<int>(), 40);
    EXPECT_GE(report["customersLeft"].get<int>(), 40) << "customers ate and left";
    EXPECT_GE(report["tablesWiped"].get<int>(), 20);
    EXPECT_GE(report["trashSunk"].get<int>(), 80);
    EXPECT_LE(report["customersLeft"].get<int>(), report["customersServed"].get<int>());
    EXPECT_GT(report["cashEarned"].get<double>(), 0);
    // The HUD read the same: the wallet as money text, and the star cell raised the star level once
    // the built spots' stars passed the first row.
    EXPECT_EQ(report["hud"]["cashText"], VantoUtility::GetCashFormatString(cash));
    EXPECT_EQ(report["hud"]["starLevel"], StarSystem::CurLevel());
    EXPECT_GE(StarSystem::StarCount(), StarSystem::GetLevelStarReq(1));
    EXPECT_EQ(StarSystem::CurLevel(), 2);
}

// An hour of game time at a fixed frame time, with a bot playing the road and, once it can pay for it,
// An hour of game time at a fixed frame time, with a bot playing the road and, once it can pay for it,
// the staff member of home 1121 taking trash and wiping, and the floor grass mown by hand whenever it
// refuses seats. Every minute: the wallet is the starting cash plus every payment and claimed level
// reward minus every build (staff drops at the sink pay nothing), every customer who came in has left
// or is still on the road, and the world neither piles up entities nor objects.
TEST_F(WholeRoad, AnHourOfTheRoadKeepsTheBooksAndTheWorldBounded) {
    constexpr double Hour = 3600;
    auto runner = Start(Hour + 20, {"--frame-time", "0.05"});
    // The bot keeps its own books and order; the first level's tutorial would throw its starting cash.
    Tutorial::SetLevelTutorialEnabled(false);
    ASSERT_TRUE(RunUntil(*runner, 9, LevelStarted));
    CurrencyDataModel& wallet = Data::Currency();
    wallet.AddCash(StartingCash, "Money_Gain", "StartingCash");

    struct Sample {
        int entities, objects, customers;
    };
    std::vector<Sample> minutes;
    double nextMinute = runner->App().GetTime().time + 60;
    PlayerBot bot(*runner);
    int mowings = 0;
    bot.onStep = [&] {
        const double now = runner->App().GetTime().time;
        ClaimLevelUp();
        WatchSeating(now);
        if (now < nextMinute) return;
        nextMinute += 60;
        const RoadStats& stats = RoadStats::Current();
        const double expected =
            StartingCash + CounterCash() + stats.trashSunk * ThePlayer().RecycleTrashMoney() + LevelRewards() - SpentOnBuilds();
        EXPECT_NEAR(wallet.Cash(), expected, 1e-6) << "minute " << minutes.size() + 1;
        const int live = static_cast<int>(LiveCustomers().size());
        EXPECT_EQ(stats.customersEntered, stats.customersLeft + live) << "minute " << minutes.size() + 1;
        minutes.push_back({EcsWorld().EntityCount(), static_cast<int>(SceneObject::AllObjects(true).size()), live});
    };

    // The same round as the script: build, then cash, clear both tables and sink their trash.
    ASSERT_TRUE(bot.WalkTo(0, 6));
    bot.Wait(3);
    ASSERT_TRUE(bot.WalkTo(7, 6));
    bot.Wait(3);
    while (runner->App().GetTime().time < Hour) {
        if (SpotLevel("StartArea/Build_1121") == 0 && wallet.Cash() >= 200) {
            bot.WalkTo(10, -6);
            bot.Wait(8);
        }
        if (GrassNeedsCutting()) {
            // The mowing bot's home hands over the hand mower (after the first cycle by its offer's free
            // button); rows over the start area's floor cut it.
            bot.WalkTo(13, -6, 0.5f);
            bot.Wait(3, [] { return InLoopGrassManager::Instance()->isManuallyCutGrass || tutorial_player::CutGrassOffer(); });
            if (tutorial_player::CutGrassOffer()) bot.Click("generalGet_Btn");
            bot.Wait(3, [] { return InLoopGrassManager::Instance()->isManuallyCutGrass; });
            bool east = true;
            for (float z = -9; z <= 13 && GrassNeedsCutting(); z += 2, east = !east) {
                bot.WalkTo(east ? -13.5f : 13.5f, z, 0.4f, 15);
                bot.WalkTo(east ? 13.5f : -13.5f, z, 0.4f, 15);
            }
            mowings += !GrassNeedsCutting();
        }
        if (!bot.WalkTo(0, 6)) break;
        bot.Wait(14);
        bot.WalkTo(7, 6);
        bot.Wait(4);
        bot.WalkTo(12, 6);
        bot.Wait(1);
        bot.WalkTo(7, 6);
        bot.WalkTo(7, 0);
        bot.Wait(4);
        bot.WalkTo(7, 6);
        bot.WalkTo(12, 6);
        bot.Wait(1);
    }
    ASSERT_GE(minutes.size(), 59u);
    const RoadStats& stats = RoadStats::Current();
    EXPECT_GE(stats.customersLeft, 250) << "the road keeps flowing for the whole hour";
    EXPECT_GE(stats.tablesWiped, 100);
    EXPECT_EQ(SpotLevel("StartArea/Build_1121"), 1) << "the staff member was hired";
    EXPECT_GT(stats.tablesWipedByStaff, 0);
    EXPECT_GT(stats.staffTrips, 0);
    EXPECT_GT(mowings, 0) << "the floor grass grew, refused seats and was mown";

    Sample firstHalf{0, 0, 0}, secondHalf{0, 0, 0};
    for (size_t i = 0; i < minutes.size(); ++i) {
        Sample& half = i < minutes.size() / 2 ? firstHalf : secondHalf;
        half.entities = std::max(half.entities, minutes[i].entities);
        half.objects = std::max(half.objects, minutes[i].objects);
        half.customers = std::max(half.customers, minutes[i].customers);
    }
    EXPECT_LE(secondHalf.entities, firstHalf.entities + 10) << "entities grow without bound";
    EXPECT_LE(secondHalf.objects, firstHalf.objects + 50) << "scene objects (pooled ones included) grow without bound";
    EXPECT_LE(secondHalf.customers, 12) << "customers pile up on the road";
}
