// The second restaurant, played from an empty save by tests/data/inputs/second-level.txt: the first
// restaurant's stars open it, the world map's travel loads it, and the player builds it up spot by spot,
// opens its garden through the investor and the mower, and its customers are served.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/EventCenter.h"
#include "game/framework/PlayerPrefs.h"
#include "game/progression/AreaEnvSwitcher.h"
#include "game/progression/BuildableObject.h"
#include "game/progression/CostLabel.h"
#include "game/progression/RestaurantManager.h"
#include "game/simulation/CustomerManager.h"
#include "game/stations/Carrier.h"
#include "game/stations/Cleaner.h"
#include "game/tutorial/RestaurantDoor.h"
#include "game/tutorial/TutorialGrassLevel_NextLevel.h"
#include "tests/support/HeadlessLevel.h"
#include "tests/support/TutorialPlayer.h"

using namespace engine;

namespace {

const char* const kScript = RESTAURANT_SOURCE_DIR "/tests/data/inputs/second-level.txt";
const char* const kTutorialScript = RESTAURANT_SOURCE_DIR "/tests/data/inputs/second-level-tutorial.txt";
constexpr const char* kStepKey = "TutorialKey_2_GrassLevel2_Tutorial1";

class SecondLevel : public HeadlessLevel {
protected:
    SecondLevel() : HeadlessLevel("second-level") {}

    static BuildableObject* Spot(int id) {
        for (BuildableObject* spot : SceneObject::FindObjectsOfType<BuildableObject>(true))
            if (spot->BuildID == id) return spot;
        return nullptr;
    }
    static bool InLevel(const char* scene) {
        return Application::Current().Scenes().FindLoaded(scene) != nullptr && LevelStarted();
    }
    static bool Shown(const char* path) {
        SceneObject* o = SceneObject::Find("SceneProps")->FindChild(path);
        return o && o->ActiveInHierarchy();
    }
    static GameTutorial::TutorialGrassLevel_NextLevel* LevelTutorial() {
        return SceneObject::FindObjectOfType<GameTutorial::TutorialGrassLevel_NextLevel>();
    }
    static int Step() { return LevelTutorial() ? LevelTutorial()->TutorialStep() : -1; }
    std::string RunLog() const {
        std::ifstream in(dir_ / "save" / "restaurant.log");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(SecondLevel, TheScriptOpensTheSecondRestaurantAndBuildsItUp) {
    std::vector<int> built;
    {
        auto runner = Start(570, {"--input", kScript});
        EventCenter::AddListener<int>("OnBuildComplete", &built, [&built](int id) { built.push_back(id); });
        ASSERT_TRUE(RunUntil(*runner, 20, [] { return InLevel("LEVEL_2"); })) << "the world map travels to LEVEL_2";
        EXPECT_TRUE(RestaurantSystem::RestaurantManager::GetRestaurantData(RestaurantSystem::Restaurant::Restaurant2).isUnlock);
        EXPECT_FALSE(Shown("Area1/Area1Tables")) << "the garden's tables wait behind its overgrowth";

        // The staff member carries the machine's steaks to the kitchen as well as the player.
        EatInSystem::Cleaner* staff = nullptr;
        bool staffCarriedSteaks = false;
        auto watchStaff = [&] {
            if (!staff) staff = SceneObject::FindObjectOfType<EatInSystem::Cleaner>(true);
            if (staff && staff->BackCarrier())
                staffCarriedSteaks = staffCarriedSteaks || staff->BackCarrier()->CountOf(ItemType::Steak) > 0;
        };
        ASSERT_TRUE(RunUntil(*runner, 570, [&] {
            watchStaff();
            return Spot(2020) && Spot(2020)->buildLevel >= 1;
        }));
        EXPECT_FALSE(Shown("Area1/Area1Tables")) << "paying the garden only fills it with grass";
        RunUntil(*runner, 570, [&] {
            watchStaff();
            return false;
        });
        EXPECT_TRUE(staffCarriedSteaks) << "the staff member fed the kitchen from the machine";
        EXPECT_TRUE(Shown("Area1/Area1Tables")) << "mowing the garden opens it";
        for (int id : {2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2010, 2020})
            EXPECT_GE(Spot(id) ? Spot(id)->buildLevel : -1, 1) << "spot " << id;
        EXPECT_EQ(Spot(2001)->buildLevel, 2) << "the counter has its cashier";

        Json report = Finish(*runner);
        EXPECT_EQ(report["currentRestaurant"], 2);
        EXPECT_GE(report["customersServed"].get<int>(), 40);
        EXPECT_GE(report["customersLeft"].get<int>(), 30);
        EXPECT_GT(report["cashEarned"].get<double>(), 0);
        EXPECT_EQ(report["investorGifts"], 1);
        EXPECT_EQ(report["zonesCleared"], 1);
        EXPECT_GT(report["tablesWipedByStaff"].get<int>(), 0);
        EXPECT_GT(report["itemsProduced"].value("Hamburger", 0), 0) << "the kitchen cooks what the player brings";
    }
    // The order the stars allow: the counter and its first table from the starting cash, then the
    // kitchen road, the cashier, the staff, the garden and its tables, the take-away table last.
    const std::vector<int> order{2001, 2003, 2004, 2005, 2002, 2001, 2010, 2020, 2006, 2007};
    ASSERT_GE(built.size(), order.size() + 1);
    EXPECT_EQ(std::vector<int>(built.begin(), built.begin() + order.size()), order);
    EXPECT_EQ(built.back(), 2008);

    // A restart goes straight back to the second restaurant, built as it was left.
    auto again = Start(20);
    ASSERT_TRUE(RunUntil(*again, 15, [] { return InLevel("LEVEL_2"); }));
    EXPECT_EQ(Spot(2001)->buildLevel, 2);
    EXPECT_TRUE(Shown("Area1/Area1Tables"));
}

// The world map travels only to an unlocked restaurant: without the stars the player stays where
// they are, and the level they are in keeps running.
TEST_F(SecondLevel, ALockedRestaurantIsNotEntered) {
    const std::string script = (dir_ / "locked.txt").string();
    std::ofstream(script) << "6 call stars 29\n7 call restaurant 2\n8 call restaurant 0\n";
    auto runner = Start(15, {"--input", script});
    RunUntil(*runner, 15, [] { return false; });
    EXPECT_TRUE(InLevel("LEVEL_1"));
    EXPECT_FALSE(RestaurantSystem::RestaurantManager::GetRestaurantData(RestaurantSystem::Restaurant::Restaurant2).isUnlock)
        << "29 stars are one short of the rule";
    Json report = Finish(*runner);
    EXPECT_EQ(report["currentRestaurant"], 1);
}

// The second restaurant's tutorial, played by tests/data/inputs/second-level-tutorial.txt (recorded by
// record_tutorial: the first restaurant as a player leaves it, then the arrow followed step by step).
TEST_F(SecondLevel, TheSecondRestaurantsTutorialIsPlayedToItsEndAndStaysDone) {
    {
        // The first restaurant's tutorial takes six minutes, the second's over twenty (its tables cleared
        // from their long sides, round the stations' solids).
        auto runner = Start(1800, {"--input", kTutorialScript});
        ASSERT_TRUE(RunUntil(*runner, 400, [] { return InLevel("LEVEL_2") && Step() > 0; }));
        EXPECT_EQ(LevelTutorial()->TutorialName(), "GrassLevel2_Tutorial1");
        EXPECT_EQ(Step(), 1) << "a restaurant entered for the first time starts its tutorial";
        EXPECT_TRUE(CustomerManager::IsPaused()) << "no guests before the first one the tutorial sends";
        ASSERT_TRUE(RunUntil(*runner, 1800, [] { return Step() >= 12; })) << "stopped at step " << Step();
        EXPECT_EQ(AreaEnvSwitcher::Instance()->CurrentUnLockedEnv(), Area::Area1)
            << "the counter's upgrade switches to the area behind the wall";
        ASSERT_TRUE(RunUntil(*runner, 1800, [] { return LevelTutorial()->IsComplete(); })) << "stopped at step " << Step();
        EXPECT_EQ(PlayerPrefs::GetInt(kStepKey), 24);
        for (int id : {2001, 2003, 2006, 2004, 2007, 2002, 2005, 2010}) EXPECT_GE(Spot(id)->buildLevel, 1) << "spot " << id;
        EXPECT_NE(RunLog().find("no floor-grass manager; floor grass is left alone"), std::string::npos)
            << "a level without floor grass is logged and the tutorial goes on";
        Json report = Finish(*runner);
        EXPECT_EQ(report["tutorial"]["level"], 2);
        EXPECT_EQ(report["tutorial"]["done"], true);
    }
    // The finished world at the next start: guests come, the door and the wall are gone.
    auto again = Start(20);
    ASSERT_TRUE(RunUntil(*again, 15, [] { return InLevel("LEVEL_2") && Step() > 0; }));
    PlayerBot(*again).Wait(1);
    EXPECT_EQ(Step(), 24);
    EXPECT_FALSE(CustomerManager::IsPaused());
    EXPECT_FALSE(SceneObject::FindObjectOfType<GameTutorial::RestaurantDoor>()->DoorsShown());
    EXPECT_EQ(SceneObject::Find("TutorialWall"), nullptr) << "the wall is hidden";
}

// A scene whose area behind the wall is not Area1 (the shipped scene with another `secondArea`, over
// the shipped data): the counter's upgrade switches the environment to that area, and the mowing step
// waits until that area's lawn is mown.
TEST_F(SecondLevel, TheCounterUpgradeSwitchesTheEnvironmentToTheTutorialsSecondArea) {
    const std::filesystem::path data = dir_ / "data";
    std::filesystem::create_directories(data / "Scenes");
    std::ofstream(data / "Overlay.json") << "{\"base\": \"" RESTAURANT_SOURCE_DIR "/data\"}";
    std::ifstream in(RESTAURANT_SOURCE_DIR "/data/Scenes/LEVEL_2.json");
    std::string scene((std::istreambuf_iterator<char>(in)), {});
    const std::string shipped = "\"secondArea\": \"Area1\"";
    ASSERT_NE(scene.find(shipped), std::string::npos);
    scene.replace(scene.find(shipped), shipped.size(), "\"secondArea\": \"StartArea\"");
    std::ofstream(data / "Scenes" / "LEVEL_2.json") << scene;
    const std::string script = (dir_ / "upgrade.txt").string();
    std::ofstream(script) << "0 call tutorial 0\n6 call stars 30\n6.5 call tutorial 1\n7 call restaurant 2\n"
                             "12 call stars 1\n12 call cash 3000\n";
    auto runner = Start(120, {"--input", script, "--data-dir", data.string()});
    PlayerPrefs::SetInt(kStepKey, 11);
    ASSERT_TRUE(RunUntil(*runner, 20, [] { return InLevel("LEVEL_2"); }));
    ASSERT_TRUE(RunUntil(*runner, 20, [] { return Data::Currency().Cash() >= 3000; }));
    const Vec3 label = Spot(2001)->costLabel->Owner().GetTransform().Position();
    PlayerBot bot(*runner);
    // The counter, then its cashier: the label takes a player who steps onto it again.
    for (int visit = 0; visit < 4 && Step() <= 11; ++visit) {
        ASSERT_TRUE(bot.WalkTo(label.x, label.z, 0.3f, 20));
        bot.Wait(8, [] { return Step() > 11; });
        bot.WalkTo(label.x, label.z - 3, 0.3f, 20);
    }
    EXPECT_EQ(Spot(2001)->buildLevel, 2);
    EXPECT_EQ(AreaEnvSwitcher::Instance()->CurrentUnLockedEnv(), Area::StartArea);
    EXPECT_EQ(Step(), 12) << "the mowing step waits on the start area's lawn";
    tutorial_player::MowLawn(bot, Area::StartArea);
    bot.Wait(1);
    EXPECT_EQ(Step(), 13) << "mown, it hands over";
}

}  // namespace
