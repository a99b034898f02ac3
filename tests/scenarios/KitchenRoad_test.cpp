#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/areaclean/CutGrassBot.h"
#include "game/areaclean/InLoopGrassManager.h"
#include "game/framework/EventCenter.h"
#include "game/liveops/RVItemBase.h"
#include "game/progression/GlobalValueHandle.h"
#include "game/progression/BuildableObject.h"
#include "game/simulation/RoadStats.h"
#include "game/stations/ProductionReport.h"
#include "tests/support/HeadlessLevel.h"

using namespace engine;

namespace {

class KitchenRoad : public HeadlessLevel {
protected:
    KitchenRoad() : HeadlessLevel("kitchen-road") {}

    static int SpotLevel(const char* path) {
        SceneObject* spot = SceneObject::Find("SceneProps")->FindChild(path);
        return spot ? spot->GetComponent<BuildableObject>().buildLevel : -1;
    }
};

}  // namespace

// Twenty minutes of the scripted kitchen road from an empty save: the grass tutorial builds the counter,
// the tables, the kitchen and the production machine and the cleaner home in its order, then the rest
// is built. Everything the customers eat is made in the level, the staff member works the tables once
// hired, and the take-away customer is served.
TEST_F(KitchenRoad, TheLevelMakesItsOwnFoodAndTheStaffWorkForTwentyMinutes) {
    auto runner = Start(1200, {"--input", RESTAURANT_SOURCE_DIR "/tests/data/inputs/kitchen-road.txt"});
    std::vector<int> firstBuilt;
    EventCenter::AddListener<int>("OnBuildComplete", &firstBuilt, [&firstBuilt](int id) {
        if (std::find(firstBuilt.begin(), firstBuilt.end(), id) == firstBuilt.end()) firstBuilt.push_back(id);
    });
    ASSERT_TRUE(RunUntil(*runner, 8, LevelStarted));
    RunUntil(*runner, 1200, [] { return false; });
    EventCenter::RemoveListener<int>("OnBuildComplete", &firstBuilt);
    std::vector<int> tutorialOrder;
    for (int id : firstBuilt)
        if (id == 1131 || id == 1161 || id == 1165 || id == 1163 || id == 1167 || id == 1153 || id == 1154 || id == 1121)
            tutorialOrder.push_back(id);
    EXPECT_EQ(tutorialOrder, (std::vector<int>{1131, 1161, 1165, 1163, 1167, 1153, 1154, 1121}))
        << "the spots were first built in the order of the grass tutorial";
    for (const char* spot : {"StartArea/Build_1131", "StartArea/Build_1161", "Area1/Area1Tables/Build_1165",
                             "StartArea/Build_1163", "Area1/Area1Tables/Build_1167",
                             "StartArea/Build_1153", "StartArea/Build_1154", "StartArea/Build_1121",
                             "Area1/Area1Tables/Build_1169", "StartArea/Build_1171"})
        EXPECT_GE(SpotLevel(spot), 1) << spot;
    EXPECT_EQ(SpotLevel("StartArea/Build_1131"), 2) << "the counter has its cashier";
    EXPECT_GE(SpotLevel("StartArea/Build_1121"), 2) << "the cleaner home was upgraded";
    EXPECT_GE(SpotLevel("StartArea/Build_1153"), 2) << "the kitchen was upgraded";

    Json report = Finish(*runner);
    EXPECT_EQ(report["tutorial"]["done"], true) << "the road is the tutorial's first";
    const Json& produced = report["itemsProduced"];
    ASSERT_TRUE(produced.is_object());
    for (const char* type : {"Steak", "Hamburger", "Fires"})
        EXPECT_GT(produced.value(type, 0), 0) << type << " is made in the level";
    EXPECT_GT(report["staffTrips"].get<int>(), 0);
    EXPECT_GT(report["tablesWipedByStaff"].get<int>(), 0);
    EXPECT_GT(report["takeAwayServed"].get<int>(), 0);
    // The floor grass and the level-up and take-away dialogs cost the road seats and time: a steady
    // stream of customers still goes through, Area1's tables served from the same counter.
    EXPECT_GE(report["customersLeft"].get<int>(), 60);
    EXPECT_EQ(report["zonesCleared"], 2) << "the start area's lawn at the first step, Area1's when its wall came down";
    EXPECT_GE(report["grassCut"].get<int>(), 1) << "the floor grass was mown when it refused seats";
}

// Past the twenty minutes the floor grass needs cutting a second time: at the mowing bot the player
// takes its offer by video, and the bot, with the level's stats, patrols Area1's tables along the
// level's paths while the lawn fades; its working time runs down and it walks home.
TEST_F(KitchenRoad, TheSecondCycleIsMownByTheBotTakenByVideo) {
    constexpr double kEnd = 2040;
    auto runner = Start(kEnd, {"--input", RESTAURANT_SOURCE_DIR "/tests/data/inputs/kitchen-road.txt"});
    std::vector<bool> enabled;
    std::vector<RVItemBase::RVItemType> videos;
    int key = 0;
    EventCenter::AddListener<bool>("OnCutBotAISetEnable", &key, [&enabled](bool on) { enabled.push_back(on); });
    EventCenter::AddListener<RVItemBase::RVItemType>("Task_OnPlayerGetRvProps", &key,
                                                     [&videos](RVItemBase::RVItemType kind) { videos.push_back(kind); });
    ASSERT_TRUE(RunUntil(*runner, 8, LevelStarted));
    InLoopGrassManager& grass = *InLoopGrassManager::Instance();
    CutGrassBot& bot = *grass.cutGrassBot;
    const GlobalValueHandle& stats = *GlobalValueHandle::Instance();
    EXPECT_EQ(grass.aiCleanDuringTime, stats.CleanBotActiveTime()) << "the working time is the level's bot stat";
    EXPECT_FLOAT_EQ(bot.Owner().GetComponent<UnitMove>().MoveSpeed, stats.CleanBotSpeed());
    EXPECT_FLOAT_EQ(bot.cutCollider->GetTransform().LocalScale().x, stats.CleanBotRange());

    float farthest = 0;
    int longestTimer = 0;
    bool fadedWhileOut = false, refusedWhileOut = false, endedAtHome = false;
    RunUntil(*runner, kEnd, [&] {
        if (grass.isAICutGrass) {
            farthest = std::max(farthest, Vec3::Distance(bot.Owner().GetTransform().Position(), bot.OriginalPosition()));
            longestTimer = std::max(longestTimer, InLoopGrassManager::CutMachineTimerData());
            fadedWhileOut = fadedWhileOut || grass.grassGrowValue == 0;
            refusedWhileOut = refusedWhileOut || (fadedWhileOut && grass.grassNeedCut);
        } else if (!enabled.empty() && !enabled.back()) {
            endedAtHome = Vec3::Distance(bot.Owner().GetTransform().Position(), bot.OriginalPosition()) < 0.3f &&
                          bot.groundHalo->ActiveSelf();
        }
        return false;
    });
    EventCenter::RemoveListener<bool>("OnCutBotAISetEnable", &key);
    EventCenter::RemoveListener<RVItemBase::RVItemType>("Task_OnPlayerGetRvProps", &key);
    EXPECT_EQ(enabled, (std::vector<bool>{true, false})) << "one run of the bot, started and ended";
    EXPECT_NE(std::find(videos.begin(), videos.end(), RVItemBase::RVItemType::CutGrassBot), videos.end())
        << "taken by video";
    EXPECT_EQ(longestTimer, stats.CleanBotActiveTime()) << "a new timer of the whole working time";
    EXPECT_EQ(InLoopGrassManager::CutMachineTimerData(), 0) << "run down";
    EXPECT_GT(farthest, 5.0f) << "it patrolled Area1's tables";
    EXPECT_TRUE(fadedWhileOut) << "the lawn faded away while it worked";
    EXPECT_FALSE(refusedWhileOut) << "and stopped refusing seats";
    EXPECT_TRUE(endedAtHome) << "it walked home and waits by its halo";
    EXPECT_FALSE(grass.isAICutGrass);
}

// Left alone after the script, the restaurant runs on what its staff do: the staff member carries the
// machine's raw goods to the kitchen and serves what it cooks, so customers keep coming in. The floor
// grass is another matter: it grows back, and only the player mows it (by hand, or by the bot that a
// video sets mowing for a while); once it refuses seats the line fills and nobody comes in any more.
TEST_F(KitchenRoad, LeftAloneTheStaffKeepTheKitchenGoingUntilTheFloorGrassRefusesSeats) {
    constexpr double kScriptEnd = 2040, kEnd = 3 * 3600;
    auto runner = Start(kEnd, {"--input", RESTAURANT_SOURCE_DIR "/tests/data/inputs/kitchen-road.txt"});
    ASSERT_TRUE(RunUntil(*runner, 8, LevelStarted));
    const Project::GamePlay::RoadStats& stats = Project::GamePlay::RoadStats::Current();
    RunUntil(*runner, kScriptEnd, [] { return false; });
    ASSERT_FALSE(InLoopGrassManager::Instance()->grassNeedCut) << "the script leaves the floors mown";
    const int enteredAtEnd = stats.customersEntered;
    const int burgersAtEnd = ProductionReport::Count(ItemType::Hamburger);

    ASSERT_TRUE(RunUntil(*runner, kEnd, [] { return InLoopGrassManager::Instance()->grassNeedCut; }))
        << "the floor grass grows back";
    const double refusedAt = runner->App().GetTime().unscaledTime;
    const int enteredWhenRefused = stats.customersEntered;
    EXPECT_GE(enteredWhenRefused - enteredAtEnd, 20) << "customers kept coming in after the script until " << refusedAt;
    EXPECT_GE(ProductionReport::Count(ItemType::Hamburger) - burgersAtEnd, 20) << "the kitchen cooked what the staff brought";

    RunUntil(*runner, kEnd, [] { return false; });
    EXPECT_TRUE(InLoopGrassManager::Instance()->grassNeedCut) << "nothing mows without the player";
    EXPECT_LE(stats.customersEntered - enteredWhenRefused, 9) << "at most one line more came in behind the refused seats";
}
