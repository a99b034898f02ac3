// The second restaurant, played from an empty save by tests/data/inputs/second-level.txt: the first
// restaurant's stars open it, the world map's travel loads it, and the player builds it up spot by spot,
// opens its garden through the investor and the mower, and its customers are served.
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/framework/EventCenter.h"
#include "game/progression/BuildableObject.h"
#include "game/progression/RestaurantManager.h"
#include "tests/support/HeadlessLevel.h"

using namespace engine;

namespace {

const char* const kScript = RESTAURANT_SOURCE_DIR "/tests/data/inputs/second-level.txt";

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
};

TEST_F(SecondLevel, TheScriptOpensTheSecondRestaurantAndBuildsItUp) {
    std::vector<int> built;
    {
        auto runner = Start(570, {"--input", kScript});
        EventCenter::AddListener<int>("OnBuildComplete", &built, [&built](int id) { built.push_back(id); });
        ASSERT_TRUE(RunUntil(*runner, 20, [] { return InLevel("LEVEL_2"); })) << "the world map travels to LEVEL_2";
        EXPECT_TRUE(RestaurantSystem::RestaurantManager::GetRestaurantData(RestaurantSystem::Restaurant::Restaurant2).isUnlock);
        EXPECT_FALSE(Shown("Area1/Area1Tables")) << "the garden's tables wait behind its overgrowth";

        ASSERT_TRUE(RunUntil(*runner, 570, [] { return Spot(2020) && Spot(2020)->buildLevel >= 1; }));
        EXPECT_FALSE(Shown("Area1/Area1Tables")) << "paying the garden only fills it with grass";
        RunUntil(*runner, 570, [] { return false; });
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

}  // namespace
