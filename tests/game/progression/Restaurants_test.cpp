/*
 * Checks the offline reward sum, the stored restaurant records, and two components that each show
 * one set of scene objects and hide the other. The reward is a plain function, so its cases need
 * no application. The other tests build a few objects, wire them to the component and read which
 * are active or what was written to the prefs.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/device/ManualLocalClock.h"
#include "game/framework/EventCenter.h"
#include "game/framework/GameClocks.h"
#include "game/framework/PlayerPrefs.h"
#include "game/progression/AreaEnvSwitcher.h"
#include "game/progression/ArtModelChoose.h"
#include "game/progression/RestaurantManager.h"

using namespace RestaurantSystem;

TEST(Restaurants, OfflineRewardRoundsToHundredsWithTheFiftyToHundredBand) {
    struct Case {
        int64_t seconds;
        double expected;
    };
    // Rate 0.5, cap 2 h, cash-box money 1,000.
    for (Case c : {Case{30 * 60, 200}, Case{10 * 60, 100}, Case{5 * 60, 0}, Case{5 * 3600, 1000}, Case{0, 0},
                   Case{-100, 0}}) {
        EXPECT_DOUBLE_EQ(OfflineRewardAmount(1000, 0.5f, 2, c.seconds), c.expected) << c.seconds;
    }
    // 1299 becomes 1200 and not 1300: above 100 the amount is rounded down.
    EXPECT_DOUBLE_EQ(OfflineRewardAmount(1299, 1, 1, 3600), 1200);
}

TEST(Restaurants, CurrentRestaurantAndRecords) {
    engine::Application app;
    auto clock = std::make_shared<engine::ManualLocalClock>();
    // The clock is replaced before the manager is created, so the records do not depend on the
    // time of the machine.
    GameClocks::Current().trusted = clock;
    auto& manager = engine::SceneObject::Create("RestaurantManager").AddComponent<RestaurantManager>();
    EXPECT_EQ(manager.CurrentRestaurant(), Restaurant::Restaurant1) << "a fresh install starts in the first";
    manager.SetCurrentRestaurant(Restaurant::Restaurant2);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentRestaurantData"), 2);

    // Asking for the second record adds it to the list and can move the first, so this reference
    // is not used after that.
    auto& first = RestaurantManager::GetRestaurantData(Restaurant::Restaurant1);
    EXPECT_TRUE(first.isUnlock);
    auto& second = RestaurantManager::GetRestaurantData(Restaurant::Restaurant2);
    EXPECT_FALSE(second.isUnlock);
    std::vector<Restaurant> raised;
    int key = 0;
    EventCenter::AddListener<Restaurant>("OnRestaurantUnlock", &key, [&](Restaurant r) { raised.push_back(r); });
    // The first call sets the flag and announces; the second finds the record already unlocked and
    // raises nothing.
    manager.UnlockRestaurant(second);
    manager.UnlockRestaurant(second);
    EXPECT_EQ(raised, (std::vector<Restaurant>{Restaurant::Restaurant2})) << "announced once";
    auto saved = nlohmann::json::parse(PlayerPrefs::GetString("defaultRestaurant_Data"));
    EXPECT_EQ(saved.size(), 2u);
    // The saved list keeps the order in which the records were created, so index 1 is Restaurant2.
    EXPECT_TRUE(saved[1]["isUnlock"].get<bool>());
}

TEST(Areas, EnvironmentSwitchShowsOneSetAndRemembersItPerLevel) {
    engine::Application app;
    engine::SceneObject& start = engine::SceneObject::Create("StartEnv");
    engine::SceneObject& one = engine::SceneObject::Create("Area1Env");
    auto& switcher = engine::SceneObject::Create("Switcher").AddComponent<AreaEnvSwitcher>();
    // The start set also holds an empty reference, so switching has to skip entries without an
    // object.
    switcher.areaEnvs = {{Area::StartArea, {engine::Ref<engine::SceneObject>(&start), {}}},
                         {Area::Area1, {engine::Ref<engine::SceneObject>(&one)}}};
    // Nothing is stored yet, so the start area is shown.
    switcher.InitEnv();
    EXPECT_TRUE(start.ActiveSelf());
    EXPECT_FALSE(one.ActiveSelf());
    switcher.SwitchEnv(Area::Area1);
    EXPECT_FALSE(start.ActiveSelf());
    EXPECT_TRUE(one.ActiveSelf());
    // The key ends in the level number, so each level remembers its own area.
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentUnLockedEnv_1"), static_cast<int>(Area::Area1));
    // Area5 has no set. Both the objects shown and the remembered area stay as they were.
    switcher.SwitchEnv(Area::Area5);
    EXPECT_TRUE(one.ActiveSelf()) << "an area without a set changes nothing";
    EXPECT_EQ(switcher.CurrentUnLockedEnv(), Area::Area1);
}

TEST(Areas, ArtVariantsByFixedChoice) {
    struct Case {
        ArtModelChoose::ModelChooseType type;
        bool showsA;
    };
    // Null falls back to model A, so B is shown only when it is asked for.
    for (Case c : {Case{ArtModelChoose::ModelChooseType::Null, true}, Case{ArtModelChoose::ModelChooseType::A, true},
                   Case{ArtModelChoose::ModelChooseType::B, false}}) {
        // Each case has its own application, so objects of one case are not left for the next.
        engine::Application app;
        engine::SceneObject& root = engine::SceneObject::Create("Art");
        // The root stays inactive until both models and the choice are set, because the choice is
        // applied when it becomes active.
        root.SetActive(false);
        engine::SceneObject& a = engine::SceneObject::Create("A", &root);
        engine::SceneObject& b = engine::SceneObject::Create("B", &root);
        auto& choose = root.AddComponent<ArtModelChoose>();
        choose.Model_A.Reset(&a);
        choose.Model_B.Reset(&b);
        choose.modelChooseType = c.type;
        root.SetActive(true);
        EXPECT_EQ(a.ActiveSelf(), c.showsA);
        EXPECT_EQ(b.ActiveSelf(), !c.showsA);
    }
}
